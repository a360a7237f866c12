#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace KnifeHit::SamoLD {

class SkinButton;

// The grid chooser of the knife game: one button marked at a time, its index saved. When it is enabled it
// marks the saved button.
class SkinManager : public engine::Component {
public:
    std::vector<engine::Ref<SkinButton>> skinButtons;
    std::string SelectedSkinKey = "SelectedSkinIndex";

    void OnEnable() override;
    void SelectSkin(SkinButton* button);
};

}  // namespace KnifeHit::SamoLD
