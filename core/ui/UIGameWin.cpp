/*
 * Presents a won level: Show turns on the win camera, lays out the buttons, starts the jingle and
 * confetti, saves the win counters in one step and asks for the ads. A collab banner and the MREC
 * take turns, with OnCloseCollabBanner bringing in the second when the first closes. The buttons
 * lead to a replay, the hub or the next challenge through GameManager, and OnDestroy takes down
 * the ads and the rate popup.
 */
#include "core/ui/UIGameWin.h"

#include <utility>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/gateways/AdsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void UIGameWin::Start() {
    if (btnReplay) btnReplay->onClick.AddListener([this] { OnClickBtnReplay(); });
    if (btnHome) btnHome->onClick.AddListener([this] { OnClickHome(); });
    if (btnNextChallenge) btnNextChallenge->onClick.AddListener([this] { OnClickNextChallenge(); });
    // The handler captures this screen, so the token is kept for OnDestroy to unregister it;
    // otherwise a banner closed later would call into a destroyed object.
    collabToken_ = Pelican::AdsGateway::Get().AddCollabClosedHandler([this] { OnCloseCollabBanner(); });
}

void UIGameWin::OnDestroy() {
    Pelican::AdsGateway::Get().RemoveCollabClosedHandler(collabToken_);
    ScreenAds::CloseCollab();
    ScreenAds::ShowMREC(false);
    // The rate popup this screen asked for goes with the minigame.
    EndScreenKit::CloseRatePopup();
}

void UIGameWin::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // The base call has just updated the flag, so a close ends here and the rest runs only for an
    // open screen.
    if (!IsShow()) return;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (engine::SceneObject* cam = objCamWin.get()) {
        cam->SetActive(true);
        if (gm && gm->levelNow == static_cast<int>(LEVEL_NAME::LVL_SCREAM_CHICKEN) && gm->mainCamera)
            cam->transform()->setPosition(gm->mainCamera->transform()->position());
    }
    bool challenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE && !gm->listChallenge.empty();
    if (btnNextChallenge) btnNextChallenge->gameObject()->SetActive(challenge);
    // Both conditions count: in a challenge without the third button, the row keeps its two-button
    // layout.
    LayOutRow(challenge && btnNextChallenge);
    EndScreenKit::PlayJingle(true);
    StartCoroutine(DelayTurnPlayVfx());
    if (gm && gm->uiController && gm->uiController->uiInGameNormal)
        gm->uiController->uiInGameNormal->Show(false, true);

    engine::PreferenceStore& prefs = engine().prefs();
    // The screen's win count, its rate-popup mark and the played-minigame count are saved as one step.
    Pelican::SaveStep::Run(prefs, "Win screen", [&] {
        if (prefs.GetInt(Pelican::PlayerDataManager::ShowRateKey, 0) == 0) {
            int n = engine::AddSaturated(prefs.GetInt("winNormal", 0), 1);
            // Wins 1, 2 and 3 are only stored. The fourth schedules the rate popup and sets
            // ShowRateKey, after which this block no longer counts.
            if (n < 4) {
                prefs.SetInt("winNormal", n);
            } else {
                StartCoroutine(IEShowRateGame());
                prefs.SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
            }
        }
        EndScreenKit::CountFirstPlay();
    });
    // With the collab banner capped, the MREC comes up at once and the buttons jump to their
    // place. Otherwise the banner goes first, and the MREC waits for its closed handler, which
    // moves the buttons with an animation.
    if (ScreenAds::IsCappingCollab()) {
        ScreenAds::ShowMREC(true);
        AdjustButtonsForMREC(false);
    } else {
        ScreenAds::ShowBannerCollab();
    }
    ScreenAds::ShowIconAd();
}

engine::Routine UIGameWin::DelayTurnPlayVfx() {
    co_await Pelican::Yielders::Get(0.5f);
    if (fxConffeti) fxConffeti->Play();
}

engine::Routine UIGameWin::IEShowRateGame() {
    co_await Pelican::Yielders::Get(0.5f);
    // The popup opens before the banner is closed, so if that close reaches OnCloseCollabBanner,
    // the handler finds the popup showing and leaves the MREC out.
    EndScreenKit::ShowRatePopup();
    ScreenAds::CloseCollab();
}

void UIGameWin::OnCloseCollabBanner() {
    if (EndScreenKit::IsRatePopupShowing()) return;
    ScreenAds::ShowMREC(true);
    AdjustButtonsForMREC(true);
}

void UIGameWin::AdjustButtonsForMREC(bool isDotweenMove) {
    // The row moves as a whole to one height; if either of these two rects is missing, no button
    // moves, so the row can't be split.
    if (!btnReplayRect || !btnHomeRect) return;
    EndScreenKit::MoveRectTransform(btnReplayRect.get(), mrecButtonPosY, isDotweenMove, timeMoveButton);
    EndScreenKit::MoveRectTransform(btnHomeRect.get(), mrecButtonPosY, isDotweenMove, timeMoveButton);
    if (btnNextChallenge)
        EndScreenKit::MoveRectTransform(btnNextChallenge->gameObject()->GetComponent<engine::RectTransform>(),
                                        mrecButtonPosY, isDotweenMove, timeMoveButton);
}

void UIGameWin::LayOutRow(bool withNextChallenge) {
    // Offsets from the centre, mirrored by side. With centred pivots, two buttons 380 wide at -220
    // and 220 leave a gap of 60; with a third, 320 wide at -360 and 360 leave 400 in the middle
    // for it.
    const float x = withNextChallenge ? 360.0f : 220.0f;
    const float width = withNextChallenge ? 320.0f : 380.0f;
    for (auto [rect, side] : {std::pair{btnReplayRect.get(), -1.0f}, std::pair{btnHomeRect.get(), 1.0f}}) {
        if (!rect) continue;
        rect->setAnchoredPosition({side * x, rect->anchoredPosition().y});
        rect->setSizeDelta({width, rect->sizeDelta().y});
    }
}

void UIGameWin::OnClickBtnReplay() {
    EndScreenKit::SetContinueFlags(false);
    EndScreenKit::CloseRightSide();
    EndScreenKit::StopFx2AndClick();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) {
        gm->LoadLevelReplay();
        // Only a REPLAY_LEVEL win raises the count; going home or on to the next challenge sets it
        // back to 0.
        if (typeWin == TypeWin::REPLAY_LEVEL) gm->isPlaying += 1;
    }
    ScreenAds::Interstitial("it_w_next_{0}");
}

void UIGameWin::OnClickHome() {
    EndScreenKit::CloseRightSide();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    if (gm) gm->LoadHome();
    ScreenAds::Interstitial("it_w_home_{0}");
}

void UIGameWin::OnClickNextChallenge() {
    EndScreenKit::CloseRightSide();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Cleared before StartChallenge, so the next minigame doesn't inherit the replays counted in
    // this one.
    if (gm) gm->isPlaying = 0;
    EndScreenKit::StopFx2AndClick();
    // Named after the minigame being left, before the next one takes its place.
    ScreenAds::Interstitial("it_w_next_{0}");
    if (gm) gm->StartChallenge();
}
