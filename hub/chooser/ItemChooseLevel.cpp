#include "hub/chooser/ItemChooseLevel.h"

#include <algorithm>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/notifications/NotificationHelper.h"

namespace Pelican {
namespace {

bool Contains(const std::vector<LEVEL_NAME>& list, LEVEL_NAME level) {
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

ItemChooseLevel* ItemChooseLevel::Create(engine::SceneObject* parent, const char* name) {
    using engine::UiFactory;
    using engine::UiPlacement;
    engine::SceneObject* root = UiFactory::AddPanel(parent, name, UiPlacement::Center({0, 0}, {460, 420}));
    auto* tile = root->AddComponent<ItemChooseLevel>();
    tile->btnChoose = UiFactory::AddButton(root, "BtnChoose", UiPlacement::Stretch(), "", {},
                                           engine::Color(1.0f, 0.93f, 0.8f, 1.0f));
    // The icon, name and badges hang under the button's object, while the heart and the two
    // advertisement panels hang under the root beside it.
    engine::SceneObject* face = tile->btnChoose->gameObject();
    tile->iconBtn = UiFactory::AddImage(face, "Icon", UiPlacement::Center({0, 40}, {300, 300}), "");
    tile->txtNameGame = UiFactory::AddLabel(face, "Name", UiPlacement::Band(0.0f, 80.0f, 10.0f), "", 40);
    tile->objHot = UiFactory::AddLabel(face, "Hot", UiPlacement::At({0, 1}, {10, -10}, {120, 60}), "HOT", 36)
                       ->gameObject();
    tile->objNew = UiFactory::AddLabel(face, "New", UiPlacement::At({0, 1}, {10, -10}, {120, 60}), "NEW", 36)
                       ->gameObject();
    tile->objVideo =
        UiFactory::AddImage(face, "Video", UiPlacement::At({1, 1}, {-10, -10}, {90, 70}), "icon_video")
            ->gameObject();
    tile->btnHeart = UiFactory::AddButton(root, "BtnHeart", UiPlacement::At({1, 0}, {-10, 90}, {90, 90}), "",
                                          {}, engine::Color(1.0f, 0.35f, 0.5f, 1.0f));
    tile->objAdsNative = UiFactory::AddPanel(root, "AdsNative", UiPlacement::Stretch(20));
    tile->objAdsNative2 = UiFactory::AddPanel(root, "AdsNative2", UiPlacement::Stretch(40));
    tile->objAdsNative->SetActive(false);
    tile->objAdsNative2->SetActive(false);
    // Bind comes after the buttons are created: it skips a null button, and its bound_ flag would
    // turn a later call into a no-op.
    tile->Bind();
    return tile;
}

void ItemChooseLevel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Ref<ItemChooseLevel> self = this;
    if (btnChoose)
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClickChangeLevel();
        });
    if (btnHeart)
        btnHeart->onClick.AddListener([self] {
            if (self) self->OnClickBtnHeart();
        });
}

std::string ItemChooseLevel::NameOf(LEVEL_NAME level) {
    return "Tile_" + std::string(ToString(level));
}

void ItemChooseLevel::Init(int slot) {
    GameManager* gm = GameManager::Instance();
    Init(slot, gm && gm->IsNoAds());
}

void ItemChooseLevel::Init(int slot, bool noAds) {
    auto* gm = GameManager::Instance();
    auto* store = PlayerDataManager::Instance();
    const DataLevel* data = store ? store->dataLevel : nullptr;
    if (!gm || !store || !data) {
        engine::Log::Warning("A hub tile was filled without the game manager or the hub data.");
        return;
    }
    if (!noAds && (slot == data->numAds1 || slot == data->numAds2)) {
        // Recycled tiles are named after what they show, so that tests and play scripts find them by name.
        gameObject()->setName(kAdSpotName);
        nameLevel_ = -1;
        for (auto* o : {objAdsNative.get(), objAdsNative2.get()})
            if (o) o->SetActive(true);
        for (auto* o : {objVideo.get(), objHot.get(), objNew.get()})
            if (o) o->SetActive(false);
        if (iconBtn) iconBtn->color = engine::Color(1, 1, 1, 1);
        if (txtNameGame) {
            txtNameGame->setText("AD SPOT");
            txtNameGame->color = engine::Color(1.0f, 0.18f, 0.18f, 1.0f);
        }
        if (btnChoose) btnChoose->setInteractable(false);
        if (btnHeart) btnHeart->gameObject()->SetActive(false);
        return;
    }
    int index = slot;
    if (!noAds) {
        if (data->numAds1 < index) --index;
        if (index >= data->numAds2) --index;
    }
    if (index < 0 || index >= static_cast<int>(gm->ListLevelChoose.size())) {
        engine::Log::Warning("Hub slot " + std::to_string(slot) + " has no minigame.");
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (btnChoose) btnChoose->setInteractable(true);
    auto level = gm->ListLevelChoose[static_cast<size_t>(index)];
    numChoose = static_cast<int>(level);
    // A minigame without a LEVEL_NAME value is named by its word ("Tile_xray"). A tile filled again for the
    // minigame it is named after keeps its name.
    if (nameLevel_ != numChoose) {
        gameObject()->setName("Tile_" + gm->MinigameName(numChoose));
        nameLevel_ = numChoose;
    }
    auto at = static_cast<size_t>(numChoose);
    if (txtNameGame) {
        txtNameGame->setText(at < data->nameGame.size() ? data->nameGame[at] : std::string(ToString(level)));
        txtNameGame->color = engine::Color(0.36f, 0.22f, 0.12f, 1.0f);  // dark on the tile's cream face
    }
    // A tile filled again for the minigame it already shows keeps its icon (no look-up by name).
    if (iconBtn && at < data->spriteItem.size() && iconLevel_ != numChoose) {
        iconBtn->setSprite(engine::SpriteLibrary::Load(data->spriteItem[at]));
        iconLevel_ = numChoose;
    }
    numBtn = index;
    if (btnHeart) btnHeart->gameObject()->SetActive(store->GetIsHeartLevel(numChoose));
    for (auto* o : {objAdsNative.get(), objAdsNative2.get()})
        if (o) o->SetActive(false);

    isVideo = false;
    numListLock = 0;
    for (size_t i = 0; i < data->ListLevelLock.size(); ++i) {
        const VideoLevel& lock = data->ListLevelLock[i];
        if (lock.levelName == level && store->GetUnlockLvl(level)) {
            isVideo = true;
            numListLock = static_cast<int>(i);
        }
    }
    if (objVideo) objVideo->SetActive(isVideo);
    if (iconBtn) iconBtn->color = isVideo ? engine::Color(0.6f, 0.6f, 0.6f, 1.0f) : engine::Color(1, 1, 1, 1);

    bool hot = Contains(data->ListLevelHot, level);
    bool fresh = !hot && Contains(data->ListLevelNew, level) && !store->IsFireEventPlayedMinigames(level);
    if (objHot) objHot->SetActive(hot);
    if (objNew) objNew->SetActive(fresh);
}

// An unlocked tile launches with isShowAds true; for a locked one the popup decides the value it
// passes back.
void ItemChooseLevel::OnClickChangeLevel() {
    Pelican::SoundManager::PlayClick();
    if (!isVideo) {
        CallBackChooseLvl(true);
        return;
    }
    auto* gm = GameManager::Instance();
    auto* ui = Pelican::UI::UiController::Current();
    PopUpUnlockLevel* popup = ui && ui->uiChooseLevel ? ui->uiChooseLevel->popUpUnlockLevel.get() : nullptr;
    if (!popup) {
        engine::Log::Warning("No unlock popup for a video-locked tile.");
        return;
    }
    popup->Show(true, true);
    engine::Ref<ItemChooseLevel> self = this;
    // The popup receives the lock's list position along with the level, and the launch waits until
    // it calls back.
    popup->Init(numChoose, numListLock, [self](bool isShowAds) {
        if (self) self->CallBackChooseLvl(isShowAds);
    });
    gm->CurrentMinigamePlaying = LevelNameFromIndex(numChoose).value_or(LEVEL_NAME::NONE);
}

// Launches the minigame this tile was last filled with. Nothing happens, and no first-open flag is
// used up, if the game manager or the player data is absent.
void ItemChooseLevel::CallBackChooseLvl(bool isShowAds) {
    auto* gm = GameManager::Instance();
    auto* store = PlayerDataManager::Instance();
    if (!gm || !store) return;
    if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(GameSound::BGM);
    if (gm->isFirstOpenGame) {
        // This runs before isFirstOpenGame is cleared, so the flag can be raised only by the very
        // first launch, and only from the first minigame of the list.
        if (numBtn == 0) gm->IsFirstOpenChickenScream = true;
        gm->isFirstOpenGame = false;
        store->SetIsFirstUnlockLevel();
    }
    store->SetChooseLevel(numChoose);
    // The item rows of all minigames share these two indices, so each launch starts again from
    // item 0.
    gm->numChooseVertical = 0;
    gm->numChooseHorizontal = 0;
    gm->typeLevelPlay = TypeLevelPlay::NORMAL;
    gm->levelEnterChoose = numBtn;
    gm->LoadAddressbleLevel(numChoose);
    if (auto* ui = gm->UiController()) ui->OpenChooseLevel(false);
    // The test must come before the next line clears IsFirstOpenNormalGame. The capping time is
    // therefore started here at most on the launch that finds the flag set, and only when
    // isShowAds is true.
    if (isShowAds && gm->IsFirstOpenNormalGame) PelicanAdManager::InitCappingTime();
    gm->IsFirstOpenNormalGame = false;
    // A value with no LEVEL_NAME gives NONE here, so the sub-mode set next carries the minigame's
    // word to tell such games apart.
    gm->CurrentMinigamePlaying = LevelNameFromIndex(numChoose).value_or(LEVEL_NAME::NONE);
    gm->SetCurrentSubModePlaying(gm->MinigameName(numChoose));
    SendNoti();
}

void ItemChooseLevel::SendNoti() {
    if (auto* store = PlayerDataManager::Instance()) store->SetPlayTimes(2);
    using Notifications::Message;
    using Notifications::NotificationHelper;
    // The clock is read once so that all four delays count from the same moment.
    engine::DateTime now = engine().clock().Now();
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_15_MIN, now.AddSeconds(kNoti15Min));
    NotificationHelper::SendNotificationMessage(Message::DAILY_CHALLENGE,
                                                now.AddSeconds(kNotiDailyChallenge));
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_1_DAY, now.AddSeconds(kNoti1Day));
    NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_7_DAY, now.AddSeconds(kNoti7Day));
}

void ItemChooseLevel::OnClickBtnHeart() {
    // The heart is visible only on favourites, so a tap can only remove one. The change is stored
    // before the list is reset, so that the refill can read it.
    if (auto* store = PlayerDataManager::Instance()) store->SetHeartLevel(numChoose, false);
    auto* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiChooseLevel) ui->uiChooseLevel->ResetListLevelChoose();
    Pelican::SoundManager::PlayClick();
}

}  // namespace Pelican
