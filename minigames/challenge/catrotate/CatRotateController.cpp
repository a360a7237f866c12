/*
 * Runs one play of the rhythm game, from the first tap to the end screen. Start reads the saved
 * level and best score and picks the opening: the tutorial at level 0, the skin chooser above it.
 * Update waits for a tap outside the UI, calls BeginDance, then hands taps to the lane and the
 * combo to the band frame by frame. Hits come back through GetPerfect or GetGreat into UpCombo and
 * ShowScore, misses through GetFail to the hearts. EndGame acts once: it stops the show, saves,
 * and starts the win or lose sequence.
 */
#include "minigames/challenge/catrotate/CatRotateController.h"

#include <string>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/catrotate/AnimalManage.h"
#include "minigames/challenge/catrotate/TapTapCat.h"
#include "minigames/challenge/catrotate/UICatRotate.h"
#include "minigames/challenge/skeleton/SkinManagerAll.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::CatRotate {

CatRotateController* CatRotateController::Ins = nullptr;

namespace {
// Progress is saved under these keys, so renaming one makes the stored best score or level read as
// 0.
constexpr const char* kHighscoreKey = "Highscore_CatRotate";
constexpr const char* kLevelKey = "level_cat_rotate";

// True just in the frame the press begins, and false when there is no input. A press on a button
// or other UI element never counts as a tap on the beat.
bool PressedOutsideUi() {
    engine::Input* input = engine::Input::Current();
    return input && input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject();
}
}  // namespace

void CatRotateController::Awake() {
    Ins = this;
}

void CatRotateController::Start() {
    Ins = this;
    if (animalManage) animalManage->Init();
    engine::PreferenceStore& prefs = engine().prefs();
    numHighScore = prefs.GetInt(kHighscoreKey, 0);
    if (txtHighscore) txtHighscore->setText(std::string("HIGHSCORE: ").append(std::to_string(numHighScore)));
    numTime = kDanceSeconds;
    numLevelNow = prefs.GetCount(kLevelKey, 0);
    if (uICatRotate) {
        uICatRotate->numHeartNow = kHearts;
        uICatRotate->Init();
        engine::Ref<CatRotateController> self = this;
        // The callback holds a Ref and tests it, so a HUD that outlives the controller does no
        // harm. Running out of hearts ends the game as a loss.
        uICatRotate->onNoHeart = [self] {
            if (self) self->EndGame(true);
        };
    }
    if (numLevelNow > 0) {
        if (uIChooseSkinAll) {
            uIChooseSkinAll->Show(true, true);
            uIChooseSkinAll->Init();
            engine::Ref<CatRotateController> self = this;
            uIChooseSkinAll->ActionTouchBtn = [self] {
                if (self) self->ChangeAnimal();
            };
        }
    } else {
        // At level 0 the hint shows at once. The two flags then make BeginDance start the tutorial
        // pause and let that pause happen.
        if (objTut) objTut->SetActive(true);
        isStopComing = true;
        isStartTut = true;
    }
    if (tapTapCat) tapTapCat->Init(numLevelNow);
    // Levels are stored from 0 but reported from 1: a stored 3 is sent as 4. The sum saturates, so
    // the largest int does not wrap.
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(numLevelNow, 1), true);
}

void CatRotateController::ChangeAnimal() {
    if (skinManagerAll && uIChooseSkinAll) skinManagerAll->ChangeSkin(uIChooseSkinAll->numChooseFinal);
}

void CatRotateController::Update() {
    if (!isBeginDance) {
        if (PressedOutsideUi()) {
            isBeginDance = true;
            BeginDance();
        }
        // The starting tap must not reach the lane as well, where it would be judged as a hit on a
        // note, so the frame ends here.
        return;
    }
    if (isEndDance) return;
    if (tapTapCat) tapTapCat->UpdateInGame(PressedOutsideUi());
    // The flag is read again because the lane's update may have ended the dance. Without this the
    // band would still be updated after EndDance.
    if (isEndDance) return;
    if (uICatRotate && uICatRotate->imgTime) uICatRotate->imgTime->setFillAmount(numTime / 25.0f);
    if (animalManage) {
        animalManage->numPerfectCombo = numPerfectCombo;
        animalManage->UpdateInGame();
    }
}

void CatRotateController::BeginDance() {
    if (isStartTut) {
        if (objTut) objTut->SetActive(false);
        StartCoroutine(TutorialPause());
    }
    // The floor's pulse goes on from where it was paused, while the DJ's nod starts from its first
    // position.
    for (auto& t : doScaleBegin) t.Play();
    for (auto& t : dotweenReset) t.Restart();
    if (objTextYou) objTextYou->SetActive(false);
    if (tapTapCat && tapTapCat->objTextTap) tapTapCat->objTextTap->SetActive(false);
    if (animalManage) animalManage->ChangeDance();
    if (fxDJCalm) fxDJCalm->Stop();
    if (objFxDJFast) objFxDJFast->SetActive(true);
    if (fxNova) fxNova->Play();
    if (soundAllBG) soundAllBG->PlayFxSoundLoop(0);
}

engine::Routine CatRotateController::TutorialPause() {
    co_await Pelican::Yielders::Get(kTutorialPauseAfter);
    // The wait may outlast the dance, and freezing time then would also hold up the end sequence.
    // isStopComing is cleared below once the pause has happened.
    if (!isStopComing || isEndDance) co_return;
    engine().time().timeScale = 0.0f;
    if (soundAllBG) soundAllBG->PauseFxSound();
    isStopComing = false;
    if (objTut) objTut->SetActive(true);
}

void CatRotateController::ResumeGame() {
    // Works once per play, so later calls leave the time scale and the music alone.
    if (isResumGame) return;
    isResumGame = true;
    engine().time().timeScale = 1.0f;
    if (soundAllBG) soundAllBG->ResumeFxSound();
    if (objTut) objTut->SetActive(false);
}

void CatRotateController::ShowEmoji(int sprite) {
    // An index outside the list, or an empty list, leaves the current picture as it is.
    if (!renderEmoji || sprite < 0 || sprite >= static_cast<int>(spritesEmoji.size())) return;
    renderEmoji->sprite = engine::SpriteLibrary::Load(spritesEmoji[static_cast<size_t>(sprite)]);
}

void CatRotateController::GetPerfect() {
    if (fxNova) fxNova->Play();
    if (soundAll) soundAll->PlayFxSound(0);
    // A run of perfects keeps its picture without loading it again. GetFail sets numEmoji back to
    // 0, so the next perfect loads it afresh.
    if (numEmoji != 2) {
        numEmoji = 2;
        ShowEmoji(2);
    }
    UpCombo(true);
}

void CatRotateController::GetGreat() {
    if (soundAll) soundAll->PlayFxSound(1);
    numEmoji = 1;
    // Range leaves out its upper bound, so this picks 0 or 1, the two great pictures.
    ShowEmoji(engine().random().Range(0, 2));
    UpCombo(false);
}

void CatRotateController::GetFail() {
    numPerfectCombo = 0;
    if (txtCombo) txtCombo->gameObject()->SetActive(false);
    if (renderEmoji) renderEmoji->gameObject()->SetActive(false);
    numEmoji = 0;
    if (soundAll) soundAll->PlayFxSound(2);
    // Comes last, so that if onNoHeart ends the game from here, the combo and its display are
    // already cleared.
    if (uICatRotate) uICatRotate->BreakHeart();
}

void CatRotateController::UpCombo(bool perfect) {
    ++numPerfectCombo;
    if (renderEmoji) {
        // Hidden and shown again so that its pop replays.
        renderEmoji->gameObject()->SetActive(false);
        renderEmoji->gameObject()->SetActive(true);
        // A punch still running may have left the scale off 1, and the new one would then swing
        // around the wrong size.
        renderEmoji->transform()->setLocalScale({1, 1, 1});
        engine::Tweens::DOPunchScale(renderEmoji->transform(), {0.3f, 0.3f, 0}, 0.3f, 6);
    }
    // A single hit shows no combo; the label first appears as "x2".
    if (txtCombo && numPerfectCombo >= 2) {
        txtCombo->gameObject()->SetActive(false);
        txtCombo->gameObject()->SetActive(true);
        txtCombo->text = std::string("x").append(std::to_string(numPerfectCombo));
    }
    // The combo already includes this hit. A first perfect gives 1 * 5 + 5 = 10 points, a first
    // great 1 * 3 + 5 = 8, and a great as third in a row 3 * 3 + 5 = 14.
    numScoreNow += numPerfectCombo * (perfect ? 5 : 3) + 5;
    ShowScore();
    if (numScoreNow > numHighScore) {
        numHighScore = numScoreNow;
        if (txtHighscore)
            txtHighscore->setText(std::string("HIGHSCORE: ").append(std::to_string(numHighScore)));
    }
}

void CatRotateController::ShowScore() {
    // Two running counts would both write tmpPercent and make the number flicker. The new count
    // starts from the value now on screen: with 10 shown and 15 added, it climbs from 10 to 25.
    tweenCoin_.Kill();
    engine::Ref<CatRotateController> self = this;
    int end = numScoreNow;
    tweenCoin_ = engine::Tween::To(
        this, [self] { return self ? self->tmpPercent : 0; },
        [self](int v) {
            if (!self) return;
            self->tmpPercent = v;
            if (self->txtScoreNow) self->txtScoreNow->setText(std::to_string(v));
        },
        end, 0.5f);
    if (txtScoreNow) {
        txtScoreNow->transform()->setLocalScale({1, 1, 1});
        engine::Tweens::DOPunchScale(txtScoreNow->transform(), {0.25f, 0.25f, 0}, 0.3f, 6);
    }
}

void CatRotateController::EndGame(bool isLose) {
    // The first result stands: a last heart lost after the win, or time running out after a loss,
    // changes nothing.
    if (isEndDance) return;
    isEndDance = true;
    if (soundAllBG) soundAllBG->StopFxSound();
    for (auto& t : doScaleBegin) t.Pause();
    for (auto& t : dotweenReset) t.Pause();
    if (animalManage) animalManage->EndDance(isLose);
    if (objLightEnd) objLightEnd->SetActive(true);
    engine::PreferenceStore& prefs = engine().prefs();
    // A win's level, the best score and the challenge level are saved as one step.
    Pelican::SaveStep::Run(isLose ? "Cat rotate best score" : "Cat rotate win", [&] {
        if (!isLose) {
            prefs.SetInt(kLevelKey, engine::AddSaturated(prefs.GetCount(kLevelKey, 0), 1));
            // The game has one mode; in the challenge sequence its win still moves the sequence on.
            Pelican::GameManager* gm = Pelican::GameManager::Instance();
            if (gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE) gm->RaiseLevelDisplay();
        }
        // Saved after a loss too. Whenever this test passes numHighScore equals numScoreNow,
        // because UpCombo raises it with the score.
        if (prefs.GetInt(kHighscoreKey, 0) < numScoreNow) prefs.SetInt(kHighscoreKey, numHighScore);
    });
    StartCoroutine(isLose ? LoseSequence() : WinSequence());
}

engine::Routine CatRotateController::WinSequence() {
    co_await Pelican::Yielders::Get(0.5f);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) {
        if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
            if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
        }
        if (uICatRotate) uICatRotate->Show(false, false);
    }
    // With the first half second this makes 2 seconds, the same delay as after a loss. The win
    // screen appears even without a GameManager.
    co_await Pelican::Yielders::Get(1.5f);
    if (uiWin) uiWin->Show(true, true);
    // numLevelNow still holds the level read in Start, so the event names the level just played
    // and not the raised one.
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(engine::AddSaturated(numLevelNow, 1));
}

engine::Routine CatRotateController::LoseSequence() {
    co_await Pelican::Yielders::Get(2.0f);
    if (uILoseHighscore) {
        uILoseHighscore->Show(true);
        uILoseHighscore->Init(numScoreNow, numHighScore, false);
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(numLevelNow, 1), REASON_LOSE::STUCK_LEVEL);
}

void CatRotateController::OnDestroy() {
    // Leaving during the tutorial pause must not leave the whole app frozen.
    engine().time().timeScale = 1.0f;
    // A newer controller may already have put itself in Ins, and its pointer must survive this
    // one's end.
    if (Ins == this) Ins = nullptr;
}

}  // namespace Challenge::CatRotate
