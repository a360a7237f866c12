#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// The continue panel of the drop-and-merge game: a rewarded video (one placement per theme) revives the
// board; "no thanks" only clicks. The panel shows the picture of the running theme.
class UIContinue : public engine::Component {
public:
    static constexpr const char* kBrainrotPlacement = "video_brainrot_revive";
    static constexpr const char* kFruitPlacement = "video_fruit_revive";

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtTeaBreakCountDown;
    engine::Ref<engine::SceneObject> objImgBrainrot;
    engine::Ref<engine::SceneObject> objImgLen;

    void Start() override;
    void OnClickBtnContinue();
    void OnClickBtnNoThanks();
    // The theme picture: objImgLen when isThemeLen, objImgBrainrot otherwise (nothing unless both are set).
    void ChangleImgFollowTheme(bool isThemeLen);

private:
    void OnRewardContinue();
};

}  // namespace Minigame::MergeBrainrot
