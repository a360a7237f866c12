#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"

namespace engine {
class Text;
}

namespace TapToShoot::SamoLD {

class SkinManager;

// A gun skin of the menu, open from its level on.
class SkinButton : public BoardArcade::UnlockSkinButton {
public:
    int levelUnlockSkin = 1;
    engine::Ref<engine::Text> textLevelUnlockSkin;

    void Awake() override;

protected:
    int Threshold() const override { return levelUnlockSkin; }
    // The shown level.
    int Progress() const override;
    engine::Ref<engine::Text>& ThresholdLabel() override { return textLevelUnlockSkin; }
    void Chosen() override;

private:
    engine::Ref<SkinManager> manager_;
};

}  // namespace TapToShoot::SamoLD
