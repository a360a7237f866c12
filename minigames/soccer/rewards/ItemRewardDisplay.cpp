/*
 * Shows one milestone of the ads-progress panel: its reward, the ads it requires and its state.
 * Display stores its arguments first, then InitIcon and RefreshVisual draw from the stored
 * members. ToggleColor works apart from this, and a new Display does not reset its tint.
 */
#include "minigames/soccer/rewards/ItemRewardDisplay.h"

#include <stdexcept>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/rewards/CampaignKickerLook.h"

namespace Pelican::VintorSoccer {

// Both flags are taken as given; required is only shown and logged, not compared with a count of
// watched ads.
void ItemRewardDisplay::Display(bool isClaimed, bool isAbleToClaim, const InfoDailyReward& info,
                                int required) {
    isClaimed_ = isClaimed;
    isAbleToClaim_ = isAbleToClaim;
    infoReward = info;
    requiredAdWatched = required;
    if (txtAmount) {
        txtAmount->setText(std::to_string(info.amount));
        // The number is hidden for hair, balls and flags, where it is an item id.
        txtAmount->gameObject()->SetActive(info.IsQuantity());
    }
    if (txtRequiredAdWatched) txtRequiredAdWatched->setText(std::to_string(required));
    InitIcon();
    RefreshVisual();
}

void ItemRewardDisplay::InitIcon() {
    if (!imgIcon || !data) return;
    TypeEquipment kind = TypeEquipment::Hair;
    switch (infoReward.typeDailyReward) {
        case TypeDailyReward::COIN:
            if (!data->arrCoinPack.empty()) imgIcon->setSprite(data->arrCoinPack.front());
            // Coins and gems leave before the lookup below, which would take their quantity for an
            // item id.
            return;
        case TypeDailyReward::GEM:
            return;
        case TypeDailyReward::HAIR:
            kind = TypeEquipment::Hair;
            break;
        case TypeDailyReward::BALL:
            kind = TypeEquipment::Ball;
            break;
        case TypeDailyReward::FLAG:
            kind = TypeEquipment::Flag;
            break;
    }
    // Ball item 5 is looked up as (Ball, 5). If the catalogue lacks it, the error is logged, the
    // earlier sprite stays and Display still reaches RefreshVisual.
    try {
        imgIcon->setSprite(data->GetIcon(kind, infoReward.amount));
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("[ItemRewardDisplay] The reward for ")
                               .append(std::to_string(requiredAdWatched))
                               .append(" ads names an item the catalogue does not hold: ")
                               .append(e.what()));
    }
}

void ItemRewardDisplay::RefreshVisual() {
    // In both arrays index 0 is the sprite for a true flag. A reward that can be claimed but is
    // not yet claimed takes arrOnOff[0] and arrBgSprite[1], with the claimed mark hidden.
    if (imgCircleBg) imgCircleBg->setSprite(arrOnOff[isAbleToClaim_ ? 0 : 1]);
    if (imgBg) imgBg->setSprite(arrBgSprite[isClaimed_ ? 0 : 1]);
    if (engine::SceneObject* mark = claimedObject.get()) mark->SetActive(isClaimed_);
}

void ItemRewardDisplay::ToggleColor(bool isOn) {
    // Off halves red, green and blue but keeps alpha at 1, so the icon darkens without turning
    // see-through.
    if (imgIcon) imgIcon->color = isOn ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1);
}

void ItemRewardDisplay::GrantReward(bool) {
    // Coins and gems change nothing the kicker wears, so only cosmetics ask for the refresh; the
    // argument is not read.
    if (infoReward.typeDailyReward == TypeDailyReward::HAIR ||
        infoReward.typeDailyReward == TypeDailyReward::BALL ||
        infoReward.typeDailyReward == TypeDailyReward::FLAG)
        RefreshCampaignKickerLook();
}

}  // namespace Pelican::VintorSoccer
