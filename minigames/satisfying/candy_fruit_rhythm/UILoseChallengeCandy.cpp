/*
 * Drives a lose screen whose three buttons each lead to a level load and an ad. Start wires the
 * buttons and a handler for the closing of the collab ad, Show starts the sound, ads and timer
 * change, and OnDestroy takes the ad side down again. The collab token ties Start to OnDestroy.
 */
#include "minigames/satisfying/candy_fruit_rhythm/UILoseChallengeCandy.h"

#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Parvand::Game2 {

void UILoseChallengeCandy::Start() {
    engine::Ref<UILoseChallengeCandy> self = this;
    if (btnKeepGoing)
        btnKeepGoing->onClick.AddListener([self] {
            if (self) self->OnClickKeepGoing();
        });
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            if (self) self->OnClickNoThanks();
        });
    if (btnMoreSetting)
        btnMoreSetting->onClick.AddListener([self] {
            if (self) self->OnClickMoreSetting();
        });
    collabToken_ = Pelican::AdsGateway::Get().AddCollabClosedHandler([] { ScreenAds::ShowMREC(true); });
}

void UILoseChallengeCandy::OnDestroy() {
    // The MREC is hidden last, so that it stays hidden even if closing the collab runs the handler
    // that shows it.
    ScreenAds::CloseCollab();
    Pelican::AdsGateway::Get().RemoveCollabClosedHandler(collabToken_);
    ScreenAds::ShowMREC(false);
}

void UILoseChallengeCandy::Show(bool shown) {
    UICanvas::Show(shown, false);
    if (shown) {
        EndScreenKit::PlayJingle(false);
        ScreenAds::ShowBannerCollab();
        ScreenAds::ShowIconAd();
        EndScreenKit::CountFirstPlay();
        if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->StopStartCountTime();
    }
    // Runs for both values, so hiding the screen also hides the MREC.
    ScreenAds::ShowMREC(shown);
}

void UILoseChallengeCandy::OnClickKeepGoing() {
    EndScreenKit::StopFx2AndClick();
    // The replay sits in the callback, so this click alone does not reload the level.
    ScreenAds::Reward(
        [] {
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
        },
        kSkipPlacement);
}

void UILoseChallengeCandy::OnClickNoThanks() {
    EndScreenKit::StopFx2AndClick();
    // Here the reload does not wait for the ad.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    ScreenAds::Interstitial("it_lose_{0}");
}

void UILoseChallengeCandy::OnClickMoreSetting() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    ScreenAds::ShowMREC(false);
    if (gm) gm->LoadHome();
    ScreenAds::Interstitial("it_lose_home_{0}");
}

}  // namespace Parvand::Game2
