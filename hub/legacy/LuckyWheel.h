#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {
class ItemFreeReward;
}

namespace Pelican::UI {

class RewardLuckyWheel;

// The older lucky wheel: a free spin every 30 minutes, a few video spins a day, eight slots of gold or
// skins and a milestone bar of spins.
class LuckyWheel : public UICanvas {
public:
    static constexpr int kFreeSpinSeconds = 1800;
    static constexpr const char* kVideoPlacement = "video_reward_lucky_wheel";
    // A video spin asks for a video for this long, at most once per interval, behind a waiting cover.
    static constexpr float kVideoRetrySeconds = 2.0f;
    static constexpr float kVideoAskInterval = 0.5f;
    static constexpr float kWaitingTimeout = 15.0f;

    engine::Ref<engine::SceneObject> wheel;
    engine::Ref<engine::Button> btnFreeSpin;
    engine::Ref<engine::Button> btnVideoSpin;
    int slotWheel = 0;
    std::vector<engine::Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<engine::Ref<ItemFreeReward>> listItemFreeSpin;
    engine::Ref<engine::Text> txtNumberDaily;
    engine::Ref<engine::RectTransform> rectPointNumberWatchVideoSpin;
    engine::Ref<engine::Text> txtNumberWatchVideo;
    engine::Ref<engine::Image> imgBarProcessWatchVideo;
    engine::Ref<engine::SceneObject> objClockFreeSpin;
    engine::Ref<engine::Text> txtClockFreeSpin;
    float WidthBar = 755.0f;
    int totalTimeReset = 0;
    bool isCoutdown = false;
    float time = 0.0f;
    const DataLuckyWheel* data = nullptr;

    void Start() override;
    void Update() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void SetupFreeRewards();
    void SetupTimeWaitFreeSpin();
    void SetLayoutBtnVideoSpin();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo();
    // Closes the wheel with the button click.
    void OnBackPressed() override;
    // The wheel's rotation that brings a slot under the pointer after five turns.
    static engine::Vector3 CalculateAngle(int indexPrize) {
        return {0.0f, 0.0f, -45.0f * static_cast<float>(indexPrize) - 1800.0f};
    }

private:
    void ShowClock();
    engine::Routine RequestVideoSpin();
    bool started_ = false;
};

}  // namespace Pelican::UI
