/*
 * Handles the lose screen of normal play, from the ad area to the three ways on. Show plays the
 * losing jingle and picks between the MREC at once and a collab banner, whose closing brings the
 * MREC later. Replay and home load first and then ask for an interstitial. The skip instead waits
 * for the rewarded video's callback, which advances the level control and reloads.
 */
#include "core/ui/UILoseNormal.h"

#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void UILoseNormal::Start() {
    if (btnKeepGoing) btnKeepGoing->onClick.AddListener([this] { OnClickBtnKeepGoing(); });
    if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { OnClickBtnNoThanks(); });
    if (btnSkipLevel) btnSkipLevel->onClick.AddListener([this] { OnClickBtnSkipLevel(); });
    collabToken_ = Pelican::AdsGateway::Get().AddCollabClosedHandler([this] { OnCloseCollabBanner(); });
}

void UILoseNormal::OnDestroy() {
    // The handler added in Start holds a bare this and must not outlive the object.
    Pelican::AdsGateway::Get().RemoveCollabClosedHandler(collabToken_);
    ScreenAds::ShowMREC(false);
    ScreenAds::CloseCollab();
}

void UILoseNormal::Show(bool isShow) {
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    EndScreenKit::PlayJingle(false);
    // With the banner capped there is no closing to wait for, so the buttons jump to their place;
    // otherwise OnCloseCollabBanner moves them with animation.
    if (ScreenAds::IsCappingCollab()) {
        ScreenAds::ShowMREC(true);
        AdjustButtonsForMREC(false);
    } else {
        ScreenAds::ShowBannerCollab();
    }
    ScreenAds::ShowIconAd();
    EndScreenKit::CountFirstPlay();
}

// Show doesn't touch the skip button, so a caller that offers the skip has to turn it on through
// this method.
void UILoseNormal::ShowSkipLevel() {
    if (btnSkipLevel) btnSkipLevel->gameObject()->SetActive(true);
}

void UILoseNormal::OnCloseCollabBanner() {
    ScreenAds::ShowMREC(true);
    AdjustButtonsForMREC(true);
}

void UILoseNormal::AdjustButtonsForMREC(bool isDotweenMove) {
    MoveRectTransform(btnKeepGoingRect.get(), mrecButtonPosY, isDotweenMove);
    MoveRectTransform(btnNoThanksRect.get(), mrecButtonPosY, isDotweenMove);
    // The skip button has its own target height, apart from the one the other two share.
    MoveRectTransform(btnSkipLevelRect.get(), mrecButtonSkipPosY, isDotweenMove);
}

void UILoseNormal::MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove) {
    EndScreenKit::MoveRectTransform(rect, targetPosY, isDotweenMove, timeMoveButton);
}

void UILoseNormal::OnClickBtnKeepGoing() {
    // Replay alone sets these flags, ahead of the reload; the skip doesn't.
    EndScreenKit::SetContinueFlags(true);
    EndScreenKit::StopFx2AndClick();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    ScreenAds::Interstitial("it_lose_rlay_{0}");
}

void UILoseNormal::OnClickBtnNoThanks() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Cleared before home is loaded, and only on this way out.
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    if (gm) gm->LoadHome();
    ScreenAds::Interstitial("it_lose_home_{0}");
}

void UILoseNormal::OnClickBtnSkipLevel() {
    EndScreenKit::Click();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Read at the tap, so the video's placement name carries the minigame running at that moment,
    // or NONE without a manager.
    LEVEL_NAME running = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE;
    engine::Ref<UILoseNormal> self(this);
    ScreenAds::Reward(
        [self] {
            // The video can outlast this screen, so the Ref is tested before its fields are used.
            if (!self) return;
            // The level control moves on before the reload. Without one the reload still happens,
            // but nothing has advanced.
            if (self->levelControl) self->levelControl->SetNextLevel();
            EndScreenKit::StopFx2();
            if (Pelican::GameManager* g = Pelican::GameManager::Instance()) g->LoadLevelReplay();
        },
        "video_lose_skip_" + TypeLevelName::Label(running));
}
