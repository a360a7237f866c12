#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/rewards/D_DailyReward.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Pelican::VintorSoccer {

class ItemDailyReward;

// The seven-day reward panel. It lays its days out from its data around the day it is given as today
// (nothing here tracks days) and offers two bonus videos; it grants and saves nothing.
class UiDailyReward : public UICanvas {
public:
    engine::Ref<engine::Button> btnClose, btnClaim, btnBonus, btnBonusCosmetic;
    engine::Ref<engine::Text> txtBonus, txtClaim;
    std::vector<engine::Ref<ItemDailyReward>> arrItems;
    const D_DailyReward* dataDailyReward = &D_DailyReward::Default();
    // The day shown as today (0 to 6); the days before it show as claimed.
    int todayIndex = 0;
    bool isTodayClaimed = false;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void OnClickBtnClose();
    void OnClickBtnClaim();
    void OnClickBtnBonus();
    void OnClickBtnBonusCosmetic();
    void OnRewardBonus() {}
    void OnRewardBonusCosmetic() {}

private:
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
