/*
 * Runs the daily reward popup: opening it lays out the days again from the reward table,
 * todayIndex and isTodayClaimed, and the buttons play a click and, for the two bonuses, ask for a
 * reward video. Start() binds the buttons once, while Show() may run any number of times.
 */
#include "minigames/soccer/rewards/UiDailyReward.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/hub/StringHelper.h"
#include "minigames/soccer/rewards/ItemDailyReward.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::VintorSoccer {

void UiDailyReward::Start() {
    // A second Start() would bind each button again and run its handler twice per click.
    if (bound_) return;
    bound_ = true;
    BindClick(btnClose.get(), this, &UiDailyReward::OnClickBtnClose);
    BindClick(btnClaim.get(), this, &UiDailyReward::OnClickBtnClaim);
    BindClick(btnBonus.get(), this, &UiDailyReward::OnClickBtnBonus);
    BindClick(btnBonusCosmetic.get(), this, &UiDailyReward::OnClickBtnBonusCosmetic);
}

void UiDailyReward::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // Refreshing on each opening means that a new todayIndex or table set while hidden appears the
    // next time.
    if (isShown) Init();
}

void UiDailyReward::Init() {
    const std::vector<InfoDailyReward> none;
    // A missing table counts as an empty one, so every day is hidden instead of a null pointer
    // being read.
    const std::vector<InfoDailyReward>& days = dataDailyReward ? dataDailyReward->arrRewardInfos : none;
    if (days.size() < arrItems.size())
        engine::Log::Warning(std::string("[UiDailyReward] ")
                                 .append(std::to_string(days.size()))
                                 .append(" rewards for ")
                                 .append(std::to_string(arrItems.size()))
                                 .append(" days; the days without one are hidden."));
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemDailyReward* item = arrItems[i].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < days.size());
        if (i >= days.size()) continue;
        int d = static_cast<int>(i);
        // With todayIndex 2, days 0 and 1 count as claimed, day 2 only if isTodayClaimed is set,
        // and days 3 to 6 do not.
        bool claimed = d < todayIndex || (d == todayIndex && isTodayClaimed);
        item->Init(d, days[i], claimed, d == todayIndex);
    }
}

void UiDailyReward::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

void UiDailyReward::OnClickBtnClaim() {
    Pelican::SoundManager::PlayClick();
}

void UiDailyReward::OnClickBtnBonus() {
    Pelican::SoundManager::PlayClick();
    // The reward callback may come after the panel is gone, so it holds a reference and tests it
    // before calling back.
    engine::Ref<UiDailyReward> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardBonus();
        },
        StringHelper::RV_DR_BONUS, true);
}

void UiDailyReward::OnClickBtnBonusCosmetic() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiDailyReward> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardBonusCosmetic();
        },
        StringHelper::RV_DR_BONUS_COSMETIC, true);
}

}  // namespace Pelican::VintorSoccer
