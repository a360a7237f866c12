/*
 * Runs the in-level screen, with its ammo icons, aim readout, drag tutorial and boosters, and the
 * popup that sells extra balls. Show resets the screen through Init, which reads the level and its
 * kicker afresh, so the screen keeps no ammo count of its own. A rewarded ad on the screen, or an
 * ad or stars in the popup, all end in GrantBalls, which raises the kicker's ammo and redraws the
 * icons. Button and ad callbacks hold a Ref and test it before use, since the screen may be gone
 * when they fire.
 */
#include "minigames/soccer/campaign/UiSingleInGame.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/StringHelper.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

using Pelican::VintorSoccer::StringHelper;

namespace {

// Looked up on every call, because the kicker changes with the level; null when no level is
// running.
Player* Kicker() {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    return level ? level->player.get() : nullptr;
}

// Three more balls for the kicker, shown on the screen.
void GrantBalls(UiSingleInGame* screen) {
    Player* p = Kicker();
    if (!p) return;
    // Adds to what is left, so a kicker with 1 ball ends up with 4.
    p->setAmmo(p->ammo() + 3);
    // Brings back the ball at the kicker's feet.
    if (p->Baller()) p->Baller()->ToggleReadyBall(true);
    if (screen) screen->UpdateAmmo(p->ammo());
}

}  // namespace

void UiSingleInGame::Start() {
    engine::Ref<UiSingleInGame> self(this);
    if (btnSetting)
        btnSetting->onClick.AddListener([self] {
            if (self) self->OnClickBtnHome();
        });
    if (btnAddBall)
        btnAddBall->onClick.AddListener([self] {
            if (self) self->OnClickBtnAddBall();
        });
    if (btnAddBallPopup)
        btnAddBallPopup->onClick.AddListener([self] {
            Pelican::SoundManager::PlayClick();
            if (self && self->popupAddBall) self->popupAddBall->Show(true, true);
        });
}

// Init comes before the two toggles on purpose: with no ammo left, UpdateAmmo inside Init raises
// the warning, and the call after it hides it again. Hiding the screen skips the reset entirely.
void UiSingleInGame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    Init();
    ToggleWarning(false);
    ToggleButtonAddBall(false);
}

void UiSingleInGame::Init() {
    DisplayInfo(0, 0);
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (dataConfig && level && txtTitleCompetition) {
        txtTitleCompetition->setText(dataConfig->Title(level->TypeCompetition));
        txtTitleCompetition->color = dataConfig->TitleColor(level->TypeCompetition);
    }
    Refresh();
    // Without a kicker the icons keep their previous state, while the tutorial below starts
    // regardless.
    if (Player* p = Kicker()) {
        if (p->Baller()) p->Baller()->ToggleReadyBall(true);
        UpdateAmmo(p->ammo());
    }
    ToggleTutorial(true);
}

void UiSingleInGame::Refresh() {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    for (auto& button : arrBtnBooster)
        if (button) button->CheckIfAvailable(level);
}

// Lights the first icons up to the ammo count: with 2 balls and 3 icons, indices 0 and 1 are on
// and 2 is off. Ammo beyond the number of icons lights them all, so the surplus is not visible.
// The warning is only ever raised here; the reward paths and Show lower it.
void UiSingleInGame::UpdateAmmo(int ammo) {
    for (int i = 0; i < static_cast<int>(ammoImgs.size()); ++i) {
        engine::Image* icon = ammoImgs[static_cast<size_t>(i)].get();
        if (!icon) continue;
        bool left = i < ammo;
        icon->setSprite(left ? ammoOn : ammoOff);
        icon->color = left ? engine::Color::white() : offColor;
    }
    if (ammo <= 0) ToggleWarning(true);
}

void UiSingleInGame::DisplayInfo(int angle, int powerPercent) {
    if (playerPower) playerPower->setText(std::to_string(powerPercent).append("%"));
    // The two bytes are the degree sign in UTF-8, so an angle of 45 reads as 45 followed by that
    // sign.
    if (playerAngle) playerAngle->setText(std::to_string(angle).append("\xC2\xB0"));
}

void UiSingleInGame::ToggleTutorial(bool on) {
    isShowingTut = on;
    if (handInstuctor) handInstuctor->gameObject()->SetActive(on);
    if (instructionLine) instructionLine->gameObject()->SetActive(on);
    if (tutParent) tutParent->SetActive(on);
    if (on)
        TutorialDrag();
    else
        StopTutorial();
}

void UiSingleInGame::TutorialDrag() {
    engine::Image* hand = handInstuctor.get();
    engine::Image* line = instructionLine.get();
    if (!hand || !line) return;
    engine::Color c = hand->color;
    // The hand must be transparent before the sequence plays, or its opening fade would have
    // nothing to show.
    hand->color = {c.r, c.g, c.b, 0.0f};
    // Built on first use and then reused; building it on each call would leave several endless
    // loops pulling at the same hand and line.
    if (!sequence.IsActive()) {
        auto* handRect = hand->gameObject()->GetComponent<engine::RectTransform>();
        sequence = engine::Tween::Sequence();
        sequence.Append(engine::Tweens::DOScale(hand->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutQuad))
            .Join(engine::Tweens::DOFade(hand, 1.0f, 0.3f))
            .Append(engine::Tweens::DOAnchorPosX(handRect, -150.0f, 1.0f).SetEase(engine::Ease::OutQuad))
            .Join(engine::Tweens::DOFillAmount(line, 1.0f, 1.0f))
            .AppendInterval(0.25f)
            .Append(engine::Tweens::DOFade(hand, 0.0f, 0.3f))
            .Join(engine::Tweens::DOFade(line, 0.0f, 0.3f))
            .AppendInterval(0.5f);
        // Turning off auto-kill keeps the sequence available, so a later Restart can play it again
        // from the beginning.
        sequence.SetLoops(-1).SetAutoKill(false).SetUpdate(engine::UpdateType::Late);
    }
    sequence.Restart();
}

// Rewinding first returns the hand and line to their starting look, so the next showing does not
// begin halfway through a drag.
void UiSingleInGame::StopTutorial() {
    if (sequence.IsActive()) {
        sequence.Rewind();
        sequence.Pause();
    }
}

void UiSingleInGame::ToggleWarning(bool on) {
    if (outOfBallWarning) outOfBallWarning->SetActive(on);
}

// The add-ball and retry buttons appear and disappear together.
void UiSingleInGame::ToggleButtonAddBall(bool on) {
    if (btnAddBall) btnAddBall->gameObject()->SetActive(on);
    if (btnRetryEndgame) btnRetryEndgame->gameObject()->SetActive(on);
}

void UiSingleInGame::ToggleBtnBooster(bool on) {
    if (holderBooster) holderBooster->SetActive(on);
}

// The balls are granted in the reward callback and not here, so the click alone gives nothing.
void UiSingleInGame::OnClickBtnAddBall() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiSingleInGame> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardAddBall();
        },
        StringHelper::RV_ADD_BALL, true);
}

void UiSingleInGame::OnRewardAddBall() {
    ToggleWarning(false);
    ToggleButtonAddBall(false);
    ToggleBtnBooster(true);
    GrantBalls(this);
}

// Leaving in the middle of a level is reported as a loss with the reason QUIT_GAME, before the
// screen closes and the hub takes over.
void UiSingleInGame::OnClickBtnHome() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    std::string mode = SimpleLevelMenuManager::SubMode("campaign");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->SetCurrentSubModePlaying(mode);
    int levelNow = hub && hub->level ? hub->level->levelNow : 0;
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(levelNow, 1), mode, REASON_LOSE::QUIT_GAME);
    Pelican::SoundManager::PlayClick();
    Show(false, false);
    if (hub) hub->ReturnToMainMenu();
}

namespace Pelican::VintorSoccer {

void UiPopupAddBall::Start() {
    engine::Ref<UiPopupAddBall> self(this);
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->OnClickBtnClose();
        });
    if (btnVideo)
        btnVideo->onClick.AddListener([self] {
            if (self) self->OnClickBtnVideo();
        });
    if (btnCoin)
        btnCoin->onClick.AddListener([self] {
            if (self) self->OnClickBtnCoin();
        });
}

void UiPopupAddBall::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The label and the charge both use kStarPrice, so the price shown is the price taken.
    if (isShown && txtCoin) txtCoin->setText(std::to_string(kStarPrice));
}

void UiPopupAddBall::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

void UiPopupAddBall::OnClickBtnVideo() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiPopupAddBall> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        StringHelper::RV_ADD_BALL, true);
}

void UiPopupAddBall::OnClickBtnCoin() {
    Pelican::SoundManager::PlayClick();
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // Missing player data is treated like too few stars: the player sees the message and nothing
    // is charged. A balance exactly equal to the price is enough.
    if (!data || data->GetStar() < kStarPrice) {
        if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
            if (Pelican::UI::UiController* ui = gm->UiController()) ui->PopupText("NOT ENOUGH STAMPS!!!");
        return;
    }
    // The charge and the grant share one save step, with the stars taken first, so the two belong
    // to the same purchase.
    Pelican::SaveStep::Run("Soccer balls", [&] {
        data->AddStar(-kStarPrice, false);
        OnRewardVideo();
    });
}

// Serves both the ad and the star purchase. It closes the popup the way the close button does,
// then clears the warning and refreshes the boosters before adding the balls.
void UiPopupAddBall::OnRewardVideo() {
    OnBackPressed();
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    UiSingleInGame* screen = hub ? hub->UISingleInGame() : nullptr;
    if (screen) {
        screen->ToggleWarning(false);
        screen->ToggleButtonAddBall(false);
        screen->Refresh();
    }
    // Runs even when there is no screen: the kicker still gets the balls, and just the icon update
    // is skipped.
    GrantBalls(screen);
}

}  // namespace Pelican::VintorSoccer
