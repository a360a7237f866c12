#pragma once

#include <functional>
#include <string>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Quillo::Minigame::ToiletPicking {

// The second-chance popup: a countdown from 5; revive (the first revive of each minigame free, later ones
// for a rewarded video) or decline. Exactly one of OnRevive and OnLose runs per showing. While a rewarded
// video is on its way the countdown holds, so a paid video can never end in a loss.
class UiRevive : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    std::string minigameName;
    engine::Ref<engine::Image> imgVideo;
    engine::Ref<engine::Image> imgCountdownFill;
    engine::Ref<engine::Text> txtCountdownTime;
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnNoThanks;
    engine::RoutineHandle countDownCoroutine;
    std::function<void()> OnRevive;
    std::function<void()> OnLose;

    void Show(bool isShown, bool isShowAni) override;
    void OnClickBtnRevive();
    void OnClickBtnNoThanks();
    void OnVideoReward();
    bool GetFirstTimeFree() const;
    void SetFirstTimeFree();
    void InitOnShow();
    engine::Routine Countdown();
    // The rewarded video closed: the countdown goes on unless the reward came.
    void OnVideoClosed();
    bool IsRequestPending() const { return pending_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // What a minigame-bound variant changes: the free-revive key, the video placement, the sound on showing,
    // and where the revive and the loss go.
    virtual std::string FreeReviveKey() const { return minigameName + "_first_time_free"; }
    virtual std::string VideoPlacement() const { return "_video_revive_" + minigameName; }
    virtual bool PlaysRewardSoundOnShow() const { return true; }
    virtual void Revived() {
        if (OnRevive) OnRevive();
    }
    virtual void Lost() {
        if (OnLose) OnLose();
    }

private:
    double CountdownNow();
    void StopCountdown();
    void Finish(bool revived);
    engine::Routine Hold(float seconds);
    void TweenFill(float to);

    bool bound_ = false;
    bool pending_ = false;
    bool resolved_ = true;
    double heldSeconds_ = 0.0;
    double deadline_ = 0.0;
    engine::TweenHandle fillTween_;
    uint64_t finishToken_ = 0;
};

}  // namespace Quillo::Minigame::ToiletPicking
