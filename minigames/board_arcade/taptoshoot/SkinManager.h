#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace TapToShoot::SamoLD {

enum class SkinType { Gun = 0 };

class SkinButton;

// The gun skin chooser of the menu: one button selected at a time.
class SkinManager : public engine::Component {
public:
    SkinType skinType = SkinType::Gun;
    std::vector<engine::Ref<SkinButton>> skinButtons;

    void OnEnable() override;
    void SelectSkin(SkinButton* button);
};

}  // namespace TapToShoot::SamoLD
