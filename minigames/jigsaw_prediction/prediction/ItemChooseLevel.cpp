/*
 * Fills one chooser cell from a level record and turns a tap into either a level start or a
 * rewarded video. Init copies the record's lock and price data, then Refresh asks the progress
 * store about levels that begin closed and repaints the cell. OnClick reads the resulting flag,
 * and OnRewarded records the unlock, repaints and opens the level. Init has to run first, since
 * the tap listener and levelIndex come from it.
 */
#include "minigames/jigsaw_prediction/prediction/ItemChooseLevel.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"
#include "services/ads/PelicanAdManager.h"

namespace Minigame::Prediction {

void ItemChooseLevel::Init(int index) {
    if (!manager) manager = GameManager::Instance();
    // The hint finger shows on the first cell alone, and stops showing once a level start or a
    // reward has written the key.
    if (tapFinger) tapFinger->SetActive(index == 0 && engine().prefs().GetInt(kFirstTimeKey, 0) == 0);
    levelIndex = index;
    const Level* level = nullptr;
    if (manager && index >= 0 && index < static_cast<int>(manager->Levels().size()))
        level = &manager->Levels()[static_cast<size_t>(index)];
    // A missing manager and an out-of-range index both end here with the cell hidden.
    if (!level) {
        engine::Log::Error("Prediction: the chooser asked for a level that does not exist.");
        gameObject()->SetActive(false);
        return;
    }
    if (icon && !level->iconLevel.empty()) icon->setSprite(engine::SpriteLibrary::Load(level->iconLevel));
    if (txtLevel) txtLevel->setText(level->nameLevel);
    if (btnSelect) {
        // A cell may be filled again for another index; without this, old listeners would pile up
        // and one tap would run OnClick several times.
        btnSelect->onClick.RemoveAllListeners();
        engine::Ref<ItemChooseLevel> self = this;
        btnSelect->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    // The senses are opposite: unlock means the level must be opened first, so such a record gives
    // false here, and Refresh may then raise it to true.
    locked = !level->unlock;
    typeUnlock = level->typeUnlock;
    price = level->ticketCost;
    if (typeUnlock == TypeUnlock::Ticket) {
        if (txtPrice) txtPrice->setText(std::to_string(price));
        if (lockIcon) lockIcon->setSprite(engine::SpriteLibrary::Load(iconTicket));
    } else {
        if (txtPrice) txtPrice->setText("0/" + std::to_string(level->videoCost));
        if (lockIcon) {
            lockIcon->setSprite(engine::SpriteLibrary::Load(iconVideo));
            lockIcon->SetNativeSize();
        }
    }
    Refresh();
}

// The store is asked while the cell is still closed, so this can open a cell but never close one.
// A playable icon is drawn at full brightness, a closed one at 0.4, with its alpha kept.
void ItemChooseLevel::Refresh() {
    if (!locked && manager && manager->predictionProgress)
        locked = manager->predictionProgress->IsUnlocked(levelIndex, false);
    if (lockGroup) lockGroup->SetActive(!locked);
    if (icon) {
        engine::Color c = icon->color;
        float v = locked ? 1.0f : 0.4f;
        icon->color = {v, v, v, c.a};
    }
}

void ItemChooseLevel::OnClick() {
    Pelican::SoundManager::PlayClick();
    if (locked) {
        engine().prefs().SetInt(kFirstTimeKey, 1);
        if (tapFinger) tapFinger->SetActive(false);
        if (manager) manager->SetLevelGame(levelIndex);
        return;
    }
    // A closed ticket level ignores the tap.
    if (typeUnlock != TypeUnlock::Video) return;
    engine::Ref<ItemChooseLevel> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            // The video may end after the cell is gone, hence the check on the captured reference.
            if (self) self->OnRewarded();
        },
        "video_lvl_prediction", true);
}

void ItemChooseLevel::OnRewarded() {
    engine().prefs().SetInt(kFirstTimeKey, 1);
    if (tapFinger) tapFinger->SetActive(false);
    if (manager && manager->predictionProgress) manager->predictionProgress->Unlock(levelIndex);
    Refresh();
    if (manager) manager->SetLevelGame(levelIndex);
}

}  // namespace Minigame::Prediction
