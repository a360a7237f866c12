/*
 * Presents the result of a score run and the ways out of it. Init fills in the figures and plays
 * the jingle, while Show activates the object and picks the ad area, so a caller needs both. Show
 * either brings up the MREC at once or a collab banner, whose closing reaches OnCloseCollabBanner
 * and brings up the MREC then. Both buttons stop the effects and load before they ask for an
 * interstitial.
 */
#include "core/ui/UILoseHighscore.h"

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UILoseHighscore::Start() {
    if (btnKeepGoing) btnKeepGoing->onClick.AddListener([this] { OnClickBtnKeepGoing(); });
    if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { OnClickBtnNoThanks(); });
    // The handler captures a bare this, so the token is kept for OnDestroy to remove it before the
    // object goes.
    collabToken_ = Pelican::AdsGateway::Get().AddCollabClosedHandler([this] { OnCloseCollabBanner(); });
}

void UILoseHighscore::OnDestroy() {
    Pelican::AdsGateway::Get().RemoveCollabClosedHandler(collabToken_);
    ScreenAds::ShowMREC(false);
    ScreenAds::CloseCollab();
}

void UILoseHighscore::Init(int numScoreNow, int numHighScore, bool isNewHighScore) {
    // The figures the player reads must agree: a run without a point beats nothing, and a new best is the
    // best from now on, whatever best the game passed in from before the run.
    bool newBest = isNewHighScore && numScoreNow > 0;
    // A score of 12 flagged as new against a passed best of 9 shows 12. A score of 0 drops the
    // flag, so the passed best is shown as it came.
    int best = newBest ? std::max(numScoreNow, numHighScore) : numHighScore;
    if (objectConfetti) objectConfetti->SetActive(newBest);
    if (objectNewBest) objectNewBest->SetActive(newBest);
    if (txtYourScore) txtYourScore->setText(std::to_string(numScoreNow));
    if (txtBestScore) txtBestScore->setText(std::to_string(best));
    EndScreenKit::PlayJingle(newBest);
}

void UILoseHighscore::Show(bool isShow) {
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    // While the collab banner is capped no closing will follow to move the buttons, so they are
    // placed here without animation. They move even if there is no ad manager to show the MREC.
    if (ScreenAds::IsCappingCollab()) {
        if (Pelican::AdsGateway::Get().HasAdManager()) ScreenAds::ShowMREC(true);
        AdjustButtonsForMREC(false);
    } else {
        ScreenAds::ShowBannerCollab();
    }
    ScreenAds::ShowIconAd();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The success picture may still be on from the run, so it is switched off along with the lose
    // screen's opening.
    if (gm && gm->uiController && gm->uiController->UIEmoji) gm->uiController->UIEmoji->DOTweenDone();
    EndScreenKit::CountFirstPlay();
}

// Takes the place the banner has just left, this time with the buttons gliding to their new
// height.
void UILoseHighscore::OnCloseCollabBanner() {
    ScreenAds::ShowMREC(true);
    AdjustButtonsForMREC(true);
}

void UILoseHighscore::AdjustButtonsForMREC(bool isDotweenMove) {
    MoveRectTransform(btnKeepGoingRect.get(), mrecButtonPosY, isDotweenMove);
    MoveRectTransform(btnNoThanksRect.get(), mrecButtonPosY, isDotweenMove);
}

void UILoseHighscore::MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove) {
    EndScreenKit::MoveRectTransform(rect, targetPosY, isDotweenMove, timeMoveButton);
}

void UILoseHighscore::OnClickBtnKeepGoing() {
    EndScreenKit::CloseRightSide();
    EndScreenKit::StopFx2AndClick();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    ScreenAds::Interstitial("it_lose_rlay_{0}");
}

void UILoseHighscore::OnClickBtnNoThanks() {
    EndScreenKit::CloseRightSide();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Only the way home clears isPlaying here, before the load; replay leaves it alone.
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    if (gm) gm->LoadHome();
    ScreenAds::Interstitial("it_lose_home_{0}");
}
