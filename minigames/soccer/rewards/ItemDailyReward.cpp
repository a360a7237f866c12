/*
 * Fills one day's cell of the reward panel. Init stores the day, reward and flags before it calls
 * InitIcon and RefreshVisual, because both draw from the stored members. A changed state therefore
 * needs another Init, not just a refresh.
 */
#include "minigames/soccer/rewards/ItemDailyReward.h"

#include <stdexcept>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/rewards/CampaignKickerLook.h"

namespace Pelican::VintorSoccer {

namespace {

// Days count from 0, so 6 is the seventh.
constexpr int kLastDay = 6;

}  // namespace

void ItemDailyReward::Init(int dayIndex, const InfoDailyReward& info, bool isClaimed, bool isToday) {
    day = dayIndex;
    currentInfo = info;
    isClaimed_ = isClaimed;
    isToday_ = isToday;
    if (txtDay) txtDay->setText(std::string("Day ").append(std::to_string(day + 1)));
    if (txtAmount) {
        txtAmount->setText(std::to_string(info.amount));
        // For a cosmetic the amount is an item id and must not be read as a quantity: 100 coins
        // show "100", while hair item 3 hides the number.
        txtAmount->gameObject()->SetActive(info.IsQuantity());
    }
    InitIcon();
    RefreshVisual();
}

void ItemDailyReward::InitIcon() {
    if (!imgIcon || !dataTextureSkin) return;
    const Pelican::DataTextureSkin& skins = *dataTextureSkin;
    // GetIcon may throw for an id the catalogue lacks. Catching it here keeps the image's earlier
    // sprite and lets Init go on to RefreshVisual.
    try {
        switch (currentInfo.typeDailyReward) {
            case TypeDailyReward::COIN:
                if (!skins.arrCoinPack.empty()) imgIcon->setSprite(skins.arrCoinPack.front());
                break;
            case TypeDailyReward::HAIR:
                imgIcon->setSprite(skins.GetIcon(TypeEquipment::Hair, currentInfo.amount));
                break;
            case TypeDailyReward::BALL:
                imgIcon->setSprite(skins.GetIcon(TypeEquipment::Ball, currentInfo.amount));
                break;
            // No sprite is set for these two, so the image keeps the one it has.
            case TypeDailyReward::GEM:
            case TypeDailyReward::FLAG:
                break;
        }
    } catch (const std::out_of_range& e) {
        engine::Log::Error(std::string("[ItemDailyReward] Day ")
                               .append(std::to_string(day + 1))
                               .append(" names an item the catalogue does not hold: ")
                               .append(e.what()));
    }
}

void ItemDailyReward::RefreshVisual() {
    if (engine::Image* bg = imgBackground.get()) {
        if (day == kLastDay) {
            // The object is switched instead of the sprite, so arrSpriteBgs is not used for this
            // day.
            bg->gameObject()->SetActive(isToday_ && !isClaimed_);
        } else {
            bg->gameObject()->SetActive(true);
            // Claimed is tested before today: a claimed today takes sprite 0, an unclaimed today
            // 2, and an unclaimed other day 1.
            bg->setSprite(arrSpriteBgs[isClaimed_ ? 0 : isToday_ ? 2 : 1]);
        }
    }
    if (engine::SceneObject* mark = imgClaimed.get()) mark->SetActive(isClaimed_);
}

// The bonus argument is not read, so both values act alike.
void ItemDailyReward::GrantReward(bool) {
    if (currentInfo.typeDailyReward == TypeDailyReward::HAIR ||
        currentInfo.typeDailyReward == TypeDailyReward::BALL)
        RefreshCampaignKickerLook();
}

}  // namespace Pelican::VintorSoccer
