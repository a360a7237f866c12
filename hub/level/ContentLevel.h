#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

struct D_PlayerLevel;
class ItemContentLevel;

// The level road of the profile screen's LEVEL tab: one node per rewarded level.
class ContentLevel : public engine::Component {
public:
    const D_PlayerLevel* dataPlayerLevel = nullptr;
    engine::Ref<engine::ScrollRect> scrollbar;
    std::vector<engine::Ref<ItemContentLevel>> arrItems;

    void Refresh();
    static int GetTypeBorder(int index, int first, int last);
};

}  // namespace Quillo::Minigame::UserLevel
