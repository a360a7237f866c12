#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pelican::UI {

// The older win-progress popup: each opening counts one win toward the current skin reward and fills
// its bar and icon to the share reached.
class PopupShowRewards : public UICanvas {
public:
    static constexpr const char* kShowRateKey = "config_show_rate_game";
    static constexpr double kShowRateDefault = 1000.0;

    engine::Ref<engine::Image> iconRewardBg;
    engine::Ref<engine::Image> iconReward;  // filled
    engine::Ref<engine::Image> imgProcessReward;
    engine::Ref<engine::Text> txtProcessReward;
    engine::Ref<engine::Text> txtCoinReward;
    const DataRewardEndGame* dataRewards = nullptr;
    int percentReward = 0;
    engine::TweenHandle tweenPercent;
    int tmpPercent = 0;

    void Show(bool isShown, bool isShowAni) override;
    void SetupRewardEndGame();
    void SetPercentReward(int percent);

private:
    engine::TweenHandle barTween_, iconTween_;
};

}  // namespace Pelican::UI
