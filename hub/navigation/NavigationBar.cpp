/*
 * Moves the hub between its three tabs: a tap closes the lock card, restores and leaves the old
 * tab, then marks the new one and opens its screen. The position of a button in arrBtn is its
 * TypeMenu value, which ties taps, looks and screens together. SetUp has to run before a switch,
 * so both Start and the click handler call it. The bar's height follows the banner state, and the
 * badge and hand checks read the player's level, stars and stored preferences afresh on each call.
 */
#include "hub/navigation/NavigationBar.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/navigation/LockNoticeCard.h"
#include "hub/navigation/NavBarButton.h"
#include "hub/ui/HubTweens.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"

using Quillo::Minigame::LobbyDecoration::DecorManager;
using Quillo::Minigame::LobbyDecoration::DecorTutorialManager;

namespace {

Pelican::UI::UiController* Ui() {
    return Pelican::UI::UiController::Current();
}

int Stars() {
    auto* store = Pelican::PlayerDataManager::Instance();
    return store ? store->GetStar() : 0;
}

// Without a blind-bag screen the price comes from default-built data, so comparisons with the star
// count still work.
int BagPrice() {
    auto* ui = Ui();
    return ui && ui->UIBlindBag ? ui->UIBlindBag->dataBlindBag.priceStampUnpack
                                : TobiRK::Minigame::BlindBag::DataBlindBag{}.priceStampUnpack;
}

}  // namespace

void NavigationBar::SetUp() {
    // Start and an early tab switch can both get here. A second Init would add the click listeners
    // again, and one tap would then switch twice.
    if (isStarted) return;
    isStarted = true;
    Init();
    // The purchase controller reports its successes through OnPurchaseSuccess; banner loads are watched
    // in Update.
}

void NavigationBar::Update() {
    // Polling stops once OnBannerAdLoadedEvent has set the flag, so the bar is raised from here
    // once.
    if (isSetBannerLoaded) return;
    // Either banner at the bottom raises the bar: the mediation one once loaded, or the native one that
    // stands in for it (shown first, it would otherwise cover the tabs until the other loads).
    auto* ads = Pelican::AdManager::Instance();
    auto* native = Pelican::NativeAdsMananger::Instance();
    if ((ads && ads->IsBannerLoaded()) || (native && native->IsBannerShowing())) OnBannerAdLoadedEvent();
}

void NavigationBar::Init() {
    for (size_t i = 0; i < arrBtn.size(); ++i) {
        NavBarButton* btn = arrBtn[i].get();
        if (!btn) continue;
        auto menu = static_cast<TypeMenu>(i);
        // The listener holds a reference that is tested before use, since the button could outlive
        // the bar.
        engine::Ref<NavigationBar> self = this;
        if (btn->button)
            btn->button->onClick.AddListener([self, menu] {
                Pelican::SoundManager::PlayClick();
                if (self) self->OnClickBtnNavBar(menu);
            });
        btn->ToggleInteractable(true);
        if (!arrFloatInteract.empty()) btn->SetHeight(arrFloatInteract[0]);
        if (!arrSpriteBtnInteract.empty()) btn->ChangeImageInteract(arrSpriteBtnInteract[0]);
    }
    // Has to follow the loop: ToggleInteractable has just hidden the lock look, and the blind-bag
    // button's general listener must give way to the one that fits the player's level.
    CheckBtnBlindBag();
    auto* ads = Pelican::AdManager::Instance();
    SetupBar(ads && ads->IsBannerLoaded());
    auto* store = Pelican::PlayerDataManager::Instance();
    // Runs last so that an owner of the no-ads pack gets the low bar even when a banner is already
    // loaded.
    if (store && store->IsNoAds()) SetupBar(false);
}

void NavigationBar::OnClickBtnNavBar(TypeMenu typeMenu) {
    // A switch may come before Start. Setting up now keeps a later Init from resetting the tab
    // selected here.
    SetUp();
    CloseLockCard();
    // With a tab already selected, its screen is left even if the same tab is chosen again, so the
    // screen closes and reopens. With none selected, asking for LIST_LEVEL leaves nothing, while
    // asking for HOME_DECOR first leaves the list.
    if (currentButton) {
        currentButton->ToggleInteractable(true);
        if (!arrFloatInteract.empty()) currentButton->SetHeight(arrFloatInteract[0]);
        if (!arrSpriteBtnInteract.empty()) currentButton->ChangeImageInteract(arrSpriteBtnInteract[0]);
        OnExitButton(currentMenu);
    } else if (typeMenu != currentMenu) {
        // The first switch leaves the tab the hub opened on (the minigame list).
        OnExitButton(currentMenu);
    }
    currentMenu = typeMenu;
    auto index = static_cast<size_t>(typeMenu);
    // A menu without a button yields an empty reference; the screen below still opens, just with
    // no tab marked.
    currentButton = index < arrBtn.size() ? arrBtn[index] : engine::Ref<NavBarButton>();
    if (currentButton) {
        currentButton->ToggleInteractable(false);
        if (arrFloatInteract.size() > 1) currentButton->SetHeight(arrFloatInteract[1]);
        if (arrSpriteBtnInteract.size() > 1) currentButton->ChangeImageInteract(arrSpriteBtnInteract[1]);
    }
    auto* ui = Ui();
    switch (typeMenu) {
        case TypeMenu::LIST_LEVEL:
            SetCameraZoom(kListZoom);
            if (ui) ui->OpenChooseLevel(true);
            ShowDecorTutorial(!DecorTutorialManager::IsDoneTutorial() && Stars() > 0);
            CheckNotiStory();
            if (auto* sound = Pelican::SoundManager::Instance())
                sound->PlayFxSound(Pelican::GameSound::Lobby);
            break;
        case TypeMenu::HOME_DECOR: {
            SetCameraZoom(kDecorZoom);
            auto& prefs = engine().prefs();
            // Records the first visit to the decoration room; later visits find 1 and skip the
            // write.
            if (prefs.GetInt("_IS_SHOW_POP_UP_MODE_STORY", 0) != 1)
                prefs.SetInt("_IS_SHOW_POP_UP_MODE_STORY", 1);
            if (auto* decor = DecorManager::Instance()) decor->Toggle(true);
            break;
        }
        case TypeMenu::BLIND_BAG:
            if (ui && ui->UIBlindBag) ui->UIBlindBag->Show(true, true);
            if (blindBagTutHand) blindBagTutHand->SetActive(false);
            break;
    }
}

void NavigationBar::OnExitButton(TypeMenu typeMenu) {
    // The background music stops whichever tab is left, before that tab's own screen closes.
    if (auto* sound = Pelican::SoundManager::Instance()) sound->StopSound(Pelican::GameSound::BGM);
    auto* ui = Ui();
    switch (typeMenu) {
        case TypeMenu::LIST_LEVEL:
            if (ui) ui->OpenChooseLevel(false);
            ShowDecorTutorial(false);
            break;
        case TypeMenu::BLIND_BAG:
            if (ui && ui->UIBlindBag) ui->UIBlindBag->Show(false, false);
            break;
        case TypeMenu::HOME_DECOR:
            if (auto* decor = DecorManager::Instance()) decor->Toggle(false);
            break;
    }
}

void NavigationBar::ShowDecorTutorial(bool isOn) {
    // When the tutorial has steps, its first one is switched directly. Otherwise the plain hand
    // stands in, and the conditions are tested here again because a caller may pass true without
    // checking them.
    if (auto* tutorial = DecorTutorialManager::Instance(); tutorial && !tutorial->ToggleTutorial.empty()) {
        tutorial->ToggleStep(0, isOn);
    } else {
        ToggleTutHand(isOn && !DecorTutorialManager::IsDoneTutorial() && Stars() > 0);
    }
}

void NavigationBar::SetCameraZoom(float size) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm || !gm->mainCamera) return;
    if (auto* cam = gm->mainCamera->gameObject()->GetComponent<engine::Camera>())
        cam->orthographicSize = size;
}

void NavigationBar::CloseLockCard() {
    if (cardNotiLockBlindBag) cardNotiLockBlindBag->SetActive(false);
}

void NavigationBar::ToggleNavBar(bool isOn) {
    if (!isOn) CloseLockCard();
    if (objectNavBar) objectNavBar->SetActive(isOn);
    // Each showing replays the slide from below, even if the bar was already visible.
    if (isOn) RefreshAnchor();
}

void NavigationBar::SetupBar(bool isHaveAds) {
    if (rectTransformBar)
        rectTransformBar->setAnchoredPosition(
            {rectTransformBar->anchoredPosition().x, isHaveAds ? kBannerHeight : 0.0f});
    if (objBg) objBg->SetActive(isHaveAds);
    if (auto* ui = Ui())
        if (ui->uiChooseLevel) ui->uiChooseLevel->SetSizeParentListGame(isHaveAds);
    // Comes after the move above, because the slide takes its target from rectTransformBar.
    RefreshAnchor();
}

// rectTransformBar only marks the resting place; rectTransformRealBar is what slides. With a
// banner and the default offset, it jumps to -300 and eases up to 162 in half a second.
void NavigationBar::RefreshAnchor() {
    if (!rectTransformRealBar || !rectTransformBar) return;
    rectTransformRealBar->setAnchoredPosition({0.0f, pendingAnchorY});
    HubTweens::AnchorPos(rectTransformRealBar.get(), rectTransformBar->anchoredPosition(), 0.5f,
                         engine::Ease::OutQuad);
}

// Gives the blind-bag tab the look and the tap action that fit the player's level. It can be
// called again after a level change.
void NavigationBar::CheckBtnBlindBag() {
    auto index = static_cast<size_t>(TypeMenu::BLIND_BAG);
    if (index >= arrBtn.size() || !arrBtn[index]) return;
    NavBarButton* btn = arrBtn[index].get();
    // The stored level counts from zero: a stored 2 is shown as 3 and stays locked, while a stored
    // 3 is shown as 4 and opens the tab.
    int shown = Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel() + 1;
    engine::Ref<NavigationBar> self = this;
    // Clearing first leaves exactly one listener however often this runs; otherwise a newly opened
    // tab would still show the lock card.
    if (btn->button) btn->button->onClick.RemoveAllListeners();
    if (shown >= kBlindBagShownLevel) {
        btn->BackNormal();
        if (btn->button)
            btn->button->onClick.AddListener([self] {
                Pelican::SoundManager::PlayClick();
                if (self) self->OnClickBtnNavBar(TypeMenu::BLIND_BAG);
            });
    } else {
        btn->ChangeLockStage();
        if (btn->button)
            btn->button->onClick.AddListener([self] {
                Pelican::SoundManager::PlayClick();
                if (!self || !self->cardNotiLockBlindBag) return;
                // A card object without the LockNoticeCard component is simply switched on, so
                // both kinds appear.
                if (auto* card = self->cardNotiLockBlindBag->GetComponent<LockNoticeCard>())
                    card->Show();
                else
                    self->cardNotiLockBlindBag->SetActive(true);
                engine::RectTransform::Require(self->cardNotiLockBlindBag.get())
                    ->setAnchoredPosition({0.0f, 500.0f});
            });
    }
}

void NavigationBar::CheckNotiStory() {
    if (!notiStory) return;
    auto* decor = DecorManager::Instance();
    if (!decor || decor->ChapterCount() == 0) {
        notiStory->SetActive(false);
        return;
    }
    // The chapter to look at is the last one when all are open, for example index 4 of 5, and
    // otherwise the newest open one.
    int chapter = decor->IsAllChapterUnlocked() ? decor->ChapterCount() - 1 : decor->LatestUnlockedChapter();
    // Everything is unlocked, so there is nothing left for the badge to point at.
    if (decor->IsAllChapterUnlocked() && decor->IsAllObjectsUnlocked(chapter)) {
        notiStory->SetActive(false);
        return;
    }
    notiStory->SetActive(decor->IsAbleToUnlockAtLeastOneObject(chapter));
}

void NavigationBar::CheckNotiBlindBag() {
    int stars = Stars();
    int price = BagPrice();
    auto& prefs = engine().prefs();
    // The badge shows while today's click count is still zero, or whenever the stars cover the
    // price.
    if (notiBlindBag) notiBlindBag->SetActive(prefs.GetInt("ClicksTodayVidBB", 0) <= 0 || stars >= price);
    if (!blindBagTutHand) return;
    auto* ui = Ui();
    bool bagShowing = ui && ui->UIBlindBag && ui->UIBlindBag->IsShow();
    bool decorHand = decorTutHand && decorTutHand->activeSelf();
    int shown = Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel() + 1;
    // The hand needs every condition at once, and it gives way to the decoration hand so that two
    // hands never point at different tabs. The decoration hand should therefore be settled before
    // this call.
    blindBagTutHand->SetActive(!bagShowing && !decorHand && prefs.GetInt("FirstTutBlindBox", 0) == 0 &&
                               stars >= price && shown >= kBlindBagShownLevel);
}

void NavigationBar::ToggleTutHand(bool isOn) {
    if (decorTutHand) decorTutHand->SetActive(isOn);
}

void NavigationBar::OnPurchaseSuccess(int id, bool isSuccess) {
    if (isSuccess && id >= 0 && id <= 3) SetupBar(false);
}

void NavigationBar::OnBannerAdLoadedEvent() {
    // Update and the banner callbacks all lead here; the first one raises the bar and the rest do
    // nothing.
    if (isSetBannerLoaded) return;
    isSetBannerLoaded = true;
    SetupBar(true);
}
