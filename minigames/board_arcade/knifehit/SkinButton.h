#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"

namespace engine {
class Text;
}

namespace KnifeHit::SamoLD {

class SkinManager;

// A skin of the grid chooser, open once the apples collected reach its threshold.
class SkinButton : public BoardArcade::UnlockSkinButton {
public:
    int appleUnlockSkin = 0;
    engine::Ref<engine::Text> textAppleUnlockSkin;
    engine::Ref<SkinManager> skinManager;

    void Awake() override;
    // The selection mark, the chooser's choice and the button sound.
    void SelectSkin() override;

protected:
    int Threshold() const override { return appleUnlockSkin; }
    // The apples collected.
    int Progress() const override;
    engine::Ref<engine::Text>& ThresholdLabel() override { return textAppleUnlockSkin; }
    void Chosen() override;
};

}  // namespace KnifeHit::SamoLD
