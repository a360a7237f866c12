#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican {

class ItemChooseLevel;

// A fixed grid of hub tiles without a list view.
class UIChooseLevelOnly : public engine::Component {
public:
    std::vector<engine::Ref<ItemChooseLevel>> itemChoose;

    void Init();
    void Show(bool isShow);
};

}  // namespace Pelican
