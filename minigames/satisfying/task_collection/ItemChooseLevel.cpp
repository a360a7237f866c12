/*
 * Fills one page of the level list and turns a tap on it into a level start, a rewarded video or a
 * star purchase. Init copies the level's entry and works out isUnlocked, which RefreshLockState
 * turns into the lock, the stars and the icon's brightness. OnClick branches on the same flag and
 * then on typeUnlock. Both ways of unlocking end in OnRewarded, which stores the unlock, redraws
 * the page and starts the level. Init has to run first, because the other methods work on the
 * levelInfo it stores.
 */
#include "minigames/satisfying/task_collection/ItemChooseLevel.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/StartLevelRequest.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "services/ads/PelicanAdManager.h"

namespace Minigame::Moravind {

using Prediction::TypeUnlock;
using Quillo::Moravind::QuilloDataManager;

void ItemChooseLevel::Init(int index) {
    // Decided before the data checks, so the finger is set even without level data. It shows on
    // the first page while kFirstTimePlay is 0; OnClick on an open level and OnRewarded set that
    // to 1.
    if (tapFinger)
        tapFinger->SetActive(index == 0 && QuilloDataManager::GetInt(QuilloDataManager::kFirstTimePlay) == 0);
    if (!dataLevel) return;
    if (index < 0 || index >= static_cast<int>(dataLevel->arrAllLevels.size())) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    levelIndex = index;
    levelInfo = dataLevel->arrAllLevels[static_cast<size_t>(index)];
    if (icon && !levelInfo.icon.empty()) icon->setSprite(engine::SpriteLibrary::Load(levelInfo.icon));
    if (txtLevel) txtLevel->setText(levelInfo.levelName);
    if (btnSelect) {
        // Init may run again on the same page; without the clearing, one tap would call OnClick
        // once per Init.
        btnSelect->onClick.RemoveAllListeners();
        engine::Ref<ItemChooseLevel> self = this;
        btnSelect->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    isUnlocked = QuilloDataManager::IsLevelUnlocked(levelInfo.levelId) || !levelInfo.isLock;
    typeUnlock = levelInfo.typeUnlock;
    price = levelInfo.ticketCost;
    if (txtPrice) txtPrice->setText(typeUnlock == TypeUnlock::Ticket ? std::to_string(price) : "0/1");
    if (lockIcon) {
        lockIcon->setSprite(
            engine::SpriteLibrary::Load(typeUnlock == TypeUnlock::Ticket ? iconTicket : iconVideo));
        lockIcon->SetNativeSize();
    }
    RefreshLockState();
}

void ItemChooseLevel::RefreshLockState() {
    if (lockGroup) {
        lockGroup->SetActive(!isUnlocked);
        if (starHolder) starHolder->SetActive(isUnlocked);
        // InitStar comes after starHolder is switched on because it may hide the holder again. One
        // is added to the stored count, so a stored 0 lights one star and a stored 2 lights three.
        if (isUnlocked)
            InitStar(
                engine::AddSaturated(Quillo::Moravind::StarDataManager::GetLevelStar(levelInfo.levelId), 1));
    }
    if (icon) {
        engine::Color c = icon->color;
        float v = isUnlocked ? 1.0f : 0.4f;
        icon->color = {v, v, v, c.a};
    }
}

void ItemChooseLevel::InitStar(int numberOfStar) {
    if (numberOfStar <= 0) {
        if (starHolder) starHolder->SetActive(false);
        return;
    }
    if (starSprites.size() < 2) return;
    // With numberOfStar 2 and three images, images 0 and 1 get the lit sprite and image 2 the
    // unlit one.
    for (size_t i = 0; i < arrStars.size(); ++i)
        if (arrStars[i])
            arrStars[i]->setSprite(
                engine::SpriteLibrary::Load(starSprites[static_cast<int>(i) < numberOfStar ? 0 : 1]));
}

void ItemChooseLevel::OnClick() {
    Pelican::SoundManager::PlayClick();
    if (isUnlocked) {
        QuilloDataManager::SetInt(QuilloDataManager::kFirstTimePlay, 1);
        if (tapFinger) tapFinger->SetActive(false);
        Quillo::Moravind::StartLevelRequest::WithLoadingScreen(levelInfo);
        return;
    }
    if (typeUnlock == TypeUnlock::Video) {
        TryWatchRewardToUnlock();
        return;
    }
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    // A balance equal to the price is enough: 30 stars buy a level costing 30.
    if (store->GetStar() < price) {
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        if (gm && gm->UiController() && gm->UiController()->PopupShopStamp)
            gm->UiController()->PopupShopStamp->Show(true, true);
        return;
    }
    // Payment and unlock share one save step. The lambda captures locals by reference, so it must
    // run before OnClick returns.
    Pelican::SaveStep::Run("Task unlock", [&] {
        store->AddStar(-price, false);
        OnRewarded();
    });
}

void ItemChooseLevel::TryWatchRewardToUnlock() {
    engine::Ref<ItemChooseLevel> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewarded();
        },
        "video_lvl_moravind", true);
}

void ItemChooseLevel::OnRewarded() {
    QuilloDataManager::SetInt(QuilloDataManager::kFirstTimePlay, 1);
    QuilloDataManager::SetLevelUnlocked(levelInfo.levelId);
    // Has to be set before RefreshLockState, which reads it.
    isUnlocked = true;
    RefreshLockState();
    Quillo::Moravind::StartLevelRequest::Direct(levelInfo);
}

}  // namespace Minigame::Moravind
