/*
 * Presents a lost level and routes the player onwards. Start wires the buttons, and Show picks the
 * title, plays the jingle, asks for the ads and sends the lose event. The buttons then lead to a
 * new level after a rewarded video, a replay or the hub, with the loading done by GameManager and
 * the ads by ScreenAds.
 */
#include "core/ui/UIGameLose.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/gateways/AnalyticsGateway.h"
#include "core/kits/MissionTime.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIGameLose::Start() {
    if (btnKeepGoing) btnKeepGoing->onClick.AddListener([this] { OnClickBtnKeepGoing(); });
    if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { OnClickBtnNoThanks(); });
    if (btnMoreGames) btnMoreGames->onClick.AddListener([this] { OnClickBtnMoreGame(); });
    if (btnMoreSetting) btnMoreSetting->onClick.AddListener([this] { OnClickBtnSetting(); });
    if (btnNoAds) btnNoAds->onClick.AddListener([this] { OnClickNoAds(); });
}

void UIGameLose::OnDestroy() {
    // The collab banner that Show asked for must not outlast the screen.
    ScreenAds::CloseCollab();
}

bool UIGameLose::TimeRanOut() const {
    if (reasonLose == REASON_LOSE::TIME_OUT) return true;
    const engine::Scene* own = gameObject()->scene();
    // A countdown can run out while reasonLose names another reason, so the timers are asked too.
    // Only timers in this screen's scene count, and only below zero: one at exactly 0 isn't a
    // timeout.
    for (const MissionTime* timer : engine().FindObjectsOfType<MissionTime>(true))
        if (timer->gameObject()->scene() == own && timer->GetTimeRemaining() < 0.0f) return true;
    return false;
}

void UIGameLose::Show(bool isShow) {
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    if (txtTitle) txtTitle->setText(TimeRanOut() ? "TIME'S UP!" : "YOU LOSE");
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (store && store->IsNoAdsForever() && btnNoAds) btnNoAds->gameObject()->SetActive(false);
    EndScreenKit::PlayJingle(false);
    ScreenAds::ShowBannerCollab();
    ScreenAds::ShowIconAd();
    // Without a player store the event reports level 1.
    Pelican::AnalyticsGateway::Get().LoseLevelEvent(store ? store->GetDisplayLevel() : 1, reasonLose);
}

void UIGameLose::OnClickBtnKeepGoing() {
    EndScreenKit::StopFx2AndClick();
    ScreenAds::Reward(
        [] {
            // Captures nothing from the screen and looks the manager up when the reward arrives,
            // so it still works if the screen is gone by then.
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) {
                gm->SetDataLevelNew();
                gm->LoadLevelRandom();
            }
        },
        "video_keep_going");
}

void UIGameLose::OnClickBtnNoThanks() {
    EndScreenKit::StopFx2AndClick();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    ScreenAds::Interstitial("it_lose_{0}");
}

void UIGameLose::OnClickBtnMoreGame() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    SetTutHand();
    ScreenAds::ShowMREC(false);
    if (gm) gm->LoadHome();
    ScreenAds::InterstitialInGame("inter_end_game_lose_home");
}

void UIGameLose::OnClickBtnSetting() {
    EndScreenKit::OpenSettings();
}

void UIGameLose::OnClickNoAds() {
    EndScreenKit::Click();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Ads can be removed for good after Show has checked, so the click checks again and disables
    // the button instead of offering the purchase.
    if (store && store->IsNoAdsForever()) {
        if (btnNoAds) btnNoAds->setInteractable(false);
        return;
    }
    EndScreenKit::OpenNoAdsPopup();
}

void UIGameLose::SetTutHand() {
    // Kept in the preferences, so IsTutHand can still see it after this screen is gone.
    engine().prefs().SetInt("HandLoseGame", 1);
}

bool UIGameLose::IsTutHand() const {
    return engine().prefs().GetInt("HandLoseGame", 0) == 1;
}
