#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Pelican::UI {

// The older lose screen: a retry that comes up after 3 s, and a revive for a rewarded video that is
// offered while its ten-second fill runs.
class UiLose : public UICanvas {
public:
    static constexpr const char* kVideoPlacement = "video_reward_revive";
    static constexpr float kRetryDelay = 3.0f;
    static constexpr float kReviveSeconds = 10.0f;

    engine::Ref<engine::Text> txtRetry;
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Button> btnSkipLevel;  // the revive button
    engine::Ref<engine::Text> txtSkipLevel;
    engine::Ref<engine::Image> imgSkipLevelBg;  // the revive button's fill
    engine::TweenHandle tween;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    void OnRewardVideo();

private:
    engine::Routine ReviveAfter(float seconds);
    engine::TweenHandle fillTween_;
    bool started_ = false;
};

}  // namespace Pelican::UI
