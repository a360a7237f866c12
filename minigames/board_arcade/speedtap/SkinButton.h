#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"

namespace engine {
class Text;
}

namespace SpeedTap::SamoLD {

class SkinManager;

// A character or hat of a button row, open once the total score reaches its threshold; pressing an open one
// applies it for the visit.
class SkinButton : public BoardArcade::UnlockSkinButton {
public:
    int scoreUnlockSkin = 0;
    engine::Ref<engine::Text> textScoreUnlockSkin;

    void Awake() override;

protected:
    int Threshold() const override { return scoreUnlockSkin; }
    // The total score.
    int Progress() const override;
    engine::Ref<engine::Text>& ThresholdLabel() override { return textScoreUnlockSkin; }
    void Chosen() override;

private:
    engine::Ref<SkinManager> manager_;
};

}  // namespace SpeedTap::SamoLD
