/*
 * Sets up one milestone of the wheel's progress bar and, as a side effect of showing it, unlocks
 * the skin once enough spins by video have been counted.
 */
#include "hub/unlock/ItemFreeReward.h"

#include "core/data/PlayerDataManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/legacy/SkinRewardIcon.h"

namespace Pelican {

void ItemFreeReward::ShowReceived() {
    if (imgBg && !listSprBg.empty()) imgBg->setSprite(engine::SpriteLibrary::Load(listSprBg[0]));
    if (icon) icon->gameObject()->SetActive(false);
}

void ItemFreeReward::Init(const RewardEndGame& data) {
    if (txtNumberSpin) txtNumberSpin->setText(std::to_string(data.NumberWin));
    auto* store = PlayerDataManager::Instance();
    if (store && store->GetUnlockSkin(data.Type, data.Id)) {
        // An owned skin is tested first, so it shows as received whatever the spin count is and is
        // not granted again.
        ShowReceived();
    } else if (!store || store->GetNumberWatchVideoSpin() < data.NumberWin) {
        // Without player data the milestone counts as not reached, which also means the branch
        // below has a store to write to.
        if (imgBg && listSprBg.size() > 1) imgBg->setSprite(engine::SpriteLibrary::Load(listSprBg[1]));
    } else {
        store->SetUnlockSkin(data.Type, data.Id);
        ShowReceived();
    }
    if (icon) {
        if (engine::SpriteRef sprite = UI::SkinRewardIcon(data.Type, data.Id)) icon->setSprite(sprite);
        icon->SetNativeSize();
    }
    // The full bar width stands for 10: a milestone at 5 sits at 755 * 5 / 10 = 377.5.
    engine::RectTransform::Require(gameObject())
        ->setAnchoredPosition({WidthBar * static_cast<float>(data.NumberWin) / 10.0f, 10.0f});
}

}  // namespace Pelican
