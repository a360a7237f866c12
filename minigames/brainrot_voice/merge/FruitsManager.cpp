/*
 * Runs one drop-and-merge game, from the first waiting piece to its win, its loss or the scene
 * being left. Awake wires either a challenge or a normal game, and StartGame puts the first piece
 * at the drop point. A release then schedules the next piece through a named Invoke, while a merge
 * goes through CombineFruit, which adds the score and hands over to CheckTxtScore. The flags
 * isDoneGame, isCheckContinue and isTouchBtnReset decide whether pieces may still appear and
 * whether the run may still be saved. Pieces are marked with isMerge once consumed and leave
 * listFruits later, in PruneList.
 */
#include "minigames/brainrot_voice/merge/FruitsManager.h"

#include <algorithm>
#include <cmath>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/Helper.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitFactory.h"
#include "minigames/brainrot_voice/merge/PopupFreeBooster.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::MergeBrainrot {

engine::Ref<FruitsManager> FruitsManager::Ins;

namespace {

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

// Null when there is no game manager or main camera. Awake switches this object off and OnDestroy
// switches it back on.
engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

// Stars of a merge (or upgrade) of two pieces of type t.
int StarsOfMerge(int t) {
    // The argument is the type of the two source pieces, not of the result: two pieces of type 10
    // give 3 stars, two of type 7 give none.
    if (t == 8 || t == 9) return 2;
    if (t == 10) return 3;
    return 0;
}

}  // namespace

// The flag is kept per theme. Start shows the hand while it reads 0 or has never been written.
std::string FruitsManager::TutKey() const {
    return IsBrainrot() ? "TutBrainrotMerge" : "TutFruitMerge";
}
std::string FruitsManager::HighscoreKey() const {
    return IsBrainrot() ? "HighBrainrotMaker" : "HighFruitMaker";
}
std::string FruitsManager::CountKey() const {
    return IsBrainrot() ? "numBrainrot1" : "numFruits1";
}
// InitDataFruit and InitDataBrainrot spell out the score and ready keys as literals, so a key
// changed here or in ReadyKey must be changed there too, or a saved run is not found again.
std::string FruitsManager::ScoreKey() const {
    return IsBrainrot() ? "Score_Brainrot" : "Score_Fruit";
}
std::string FruitsManager::ReadyKey() const {
    return IsBrainrot() ? "numReadyBrainrot" : "numReady";
}

// With levelNow at 4 this gives 5; without a level control it gives 1.
int FruitsManager::EventLevel() const {
    return (levelControl ? levelControl->levelNow : 0) + 1;
}

std::string FruitsManager::Label() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->RunningMinigameLabel() : std::string();
}

// The theme manager's text wins when that manager exists; the name in the loaded row is the
// fallback.
std::string FruitsManager::ThemeName() const {
    if (BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get()) return themes->GetThemeNowText();
    return theme.nameTheme;
}

void FruitsManager::Awake() {
    Ins = this;
    // The scene has a camera of its own.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    // Invoke finds these by string, so the names must match those used in OnReleased, ShowEndGame
    // and Continue.
    RegisterInvokable("InvokeCreateFruit", [this] { CreateFruit(); });
    RegisterInvokable("ShowGameOverView", [this] { ShowGameOverView(); });
    RegisterInvokable("Revive", [this] { Revive(); });
    const engine::Screen& screen = engine().screen();
    float ratio =
        screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 1.0f;
    // Scales down on screens taller than about 1.89 to 1 and is capped at 1. A 1080 by 2400 screen
    // has a ratio of 2.22 and gets 0.85; 1080 by 1920 would give 1.06 and stays at 1.
    numScreen = std::min(1.0f, 1.8888888f / ratio);

    Pelican::GameManager* core = Pelican::GameManager::Instance();
    isChallenge = core && core->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (isChallenge) {
        // Drawn before Start runs, because StartGame spawns the first piece from this index.
        numFruitNext = engine().random().Range(0, kDroppableTypes);
        numFruits = 0;
        scoreNow = 0;
        if (missionTime) {
            missionTime->uIGameLose = uIGameLose;
            missionTime->Init();
            // The callback looks the manager up when it runs, so a timeout that arrives after the
            // manager is gone does nothing. The revive and booster callbacks below work the same
            // way.
            engine::Ref<FruitsManager> self(this);
            missionTime->ActionLoseGame = [self] {
                if (FruitsManager* gm = self.get()) gm->ChallengeTimeOut();
            };
        }
        if (objUIBooster) objUIBooster->SetActive(false);
        if (uIModeNormal) uIModeNormal->SetActive(true);
        if (objNormalHud) objNormalHud->SetActive(false);
        numTarget = engine().random().Range(50, 70);
    } else {
        if (missionTime) missionTime->gameObject()->SetActive(false);
        if (uIModeNormal) uIModeNormal->SetActive(false);
        if (UIRevive) {
            engine::Ref<FruitsManager> self(this);
            UIRevive->OnRevive = [self] {
                if (FruitsManager* gm = self.get()) gm->Continue();
            };
            UIRevive->OnLose = [self] {
                if (FruitsManager* gm = self.get()) gm->LoseGame();
            };
        }
        if (objUIBooster) objUIBooster->SetActive(true);
        if (levelControl) levelControl->Init();
        engine::Ref<FruitsManager> self(this);
        // This hook is held outside the manager, so OnDestroy has to clear it.
        Pelican::PelicanAdManager::SetFreeBoosterPopup([self] {
            FruitsManager* gm = self.get();
            if (gm && gm->popupFreeBooster) gm->popupFreeBooster->Show(true, true);
        });
    }
    // Keeps the best score from before this run. CheckTxtScore overwrites the stored one during
    // play, so LoseGame needs this copy to detect a record: with 500 stored and a final 620,
    // highscore is already 620 and the test is 500 < 620.
    highscoreFirst = GetNumScore();
}

void FruitsManager::Start() {
    if (isChallenge) {
        StartGame();
        ChangeFruitNext();
    } else if (!IsBrainrot()) {
        // The order matters: InitDataFruit loads the saved score and piece index, and StartGame
        // then spawns from that index.
        InitDataFruit();
        SetNewLevel();
        StartGame();
        // CreateFruit returns early when a piece already waits, and then draws no next piece. This
        // call makes sure there is a next index and a preview in that case too.
        ChangeFruitNext();
    }
    // The brainrot theme starts from its lobby (or its first visit) through the theme manager.
    CheckTxtScore();
    if (engine().prefs().GetInt(TutKey(), 0) == 0) {
        isStartTut = true;
        if (objTutHand) objTutHand->SetActive(true);
    }
    Pelican::Utilities::Helper::GetDaysPlaying();
}

void FruitsManager::StartGame() {
    // Until this is set, CanSave refuses to write the board and CheckTxtScore cannot declare a
    // win.
    started_ = true;
    gameState = GameStateFruit::LOBBY;
    Pelican::PelicanAdManager::ResetCappingMinigameMerge();
    CreateFruit();
    // Challenge play is started (and reported) by the core's challenge lobby.
    if (isChallenge) return;
    if (Pelican::SDKManager* sdk = Sdk()) {
        if (IsBrainrot())
            sdk->LogStartWithTheme(EventLevel(), Label(), ThemeName());
        else
            sdk->StartLevelEvent(EventLevel(), Label());
    }
}

void FruitsManager::ChangeFruitNext() {
    numFruitNext = engine().random().Range(0, kDroppableTypes);
    engine::Image* preview = isChallenge ? imgFruitChallenge.get() : imgFruit.get();
    if (!preview) return;
    // An index beyond the theme's sprites leaves the previous picture in place.
    if (numFruitNext < static_cast<int>(theme.sprites.size()))
        preview->setSprite(
            engine::SpriteLibrary::Of(engine()).Get(theme.sprites[static_cast<size_t>(numFruitNext)]));
    // Default preview size by index: 0 gives 0.6, 1 gives 0.71 and 4 gives 0.89. A value in the
    // theme manager's own list replaces it.
    float s = numFruitNext == 0 ? 0.6f : 0.06f * static_cast<float>(numFruitNext) + 0.65f;
    if (BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get())
        if (numFruitNext < static_cast<int>(themes->numScaleImageNext.size()))
            s = themes->numScaleImageNext[static_cast<size_t>(numFruitNext)];
    engine::Transform* t = preview->transform();
    t->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(t, engine::Vector3{s, s, s}, 0.25f);
}

FruitCircle* FruitsManager::Spawn(int type, engine::Vector3 position, engine::Quaternion rotation) {
    // Types count from 1 while the row counts from 0, so type 3 uses row[2]. A type without a
    // template is logged and gives null, which callers must check.
    if (type < 1 || type > static_cast<int>(theme.row.size())) {
        engine::Log::Error("Merge: no piece template of type " + std::to_string(type) + ".");
        return nullptr;
    }
    return MakeFruit(engine(), theme.row[static_cast<size_t>(type - 1)], ScaleDad(), position, rotation);
}

void FruitsManager::CreateFruit() {
    // A creation scheduled by OnReleased can fire after the game has ended, and this stops it.
    // isCheckContinue lets it through while a revive is on its way.
    if (isDoneGame && !isCheckContinue) return;
    // Keeps at most one piece waiting, however many calls arrive.
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready) return;
    engine::Vector3 at = pointBorn ? pointBorn->transform()->position() : engine::Vector3{};
    FruitCircle* piece = Spawn(numFruitNext + 1, at, engine::Quaternion::identity());
    if (!piece) return;
    fruitReady = piece;
    piece->fruitState = FruitState::Ready;
    piece->SetSolid(false);
    // Without gravity the piece hangs at the drop point instead of falling at once.
    if (piece->rgBody) piece->rgBody->setGravityScale(0.0f);
    if (piece->pointFruit) {
        engine::Transform* visual = piece->pointFruit->transform();
        visual->setLocalScale({0, 0, 0});
        engine::Tweens::DOScale(visual, engine::Vector3{1, 1, 1}, 0.25f);
    }
    listFruits.emplace_back(piece);
    // Drawn after the spawn, so the preview shows the piece that follows the one now waiting.
    ChangeFruitNext();
    if (isChallenge) return;
    if (IsBrainrot())
        Pelican::PelicanAdManager::ShowInterstitialInGameBrainrotMergeNewUser("inter_brainrot_ingame");
    else
        Pelican::PelicanAdManager::ShowInterstitialInGameFruit("inter_fruit_ingame");
}

void FruitsManager::OnReleased(FruitCircle*) {
    gameState = GameStateFruit::INGAME;
    // The next piece comes half a second after the release, through CreateFruit and its checks.
    Invoke("InvokeCreateFruit", 0.5f);
    PlayFx(1);
    ++numFruits;
}

// Makes the next type up, halfway between the two pieces. The source pieces are not touched here,
// so consuming them is up to the caller. A type at or above kFruitTypeCount has nothing to grow
// into and is ignored.
void FruitsManager::CombineFruit(engine::Vector3 currentPos, engine::Vector3 collisionPos, int currentType) {
    int t = currentType;
    if (t < 1 || t >= kFruitTypeCount) return;
    // Two pieces go and one comes, so the count falls by one: 7 pieces become 6.
    --numFruits;
    engine::Vector3 mid = (currentPos + collisionPos) * 0.5f;
    FruitCircle* piece = Spawn(t + 1, mid, engine::Quaternion::identity());
    if (!piece) return;
    // Undoes what a waiting piece gets in CreateFruit: the merged piece is already in play, so it
    // falls, is solid and shows no aiming line.
    if (piece->rgBody) piece->rgBody->setGravityScale(gravityScale);
    if (piece->objLine) piece->objLine->SetActive(false);
    piece->fruitState = FruitState::Collision;
    piece->SetSolid(true);
    if (IsBrainrot()) {
        piece->transform()->setLocalScale({0.2f, 0.2f, 0.0f});
        engine::Tweens::DOScale(piece->transform(), engine::Vector3{1, 1, 1}, 0.3f);
    }
    if (int stars = StarsOfMerge(t); stars > 0) AwardStars(stars);
    // The merge effect: ten half-extents of the new piece in the brainrot theme, two and a half in the fruit
    // one.
    ShowMergeEffect(t + 1, mid, (IsBrainrot() ? 10.0f : 2.5f) * piece->HalfExtent());
    listFruits.emplace_back(piece);
    // Scores the new piece, not the two consumed ones. It has to come before CheckTxtScore, which
    // shows the total, stores a new best score and tests the challenge target.
    scoreNow += piece->fruitScore;
    CheckTxtScore();
    PlayFx(0);
    // The voice list counts from 0, so t is the index of the new piece: two of type 3 make type 4,
    // which plays clip 3.
    if (IsBrainrot()) PlayVoice(t);
    Vibrate(t <= 3 ? 50 : t <= 7 ? 70 : 100);
    if (BrainrotMergeManager* themes = BrainrotMergeManager::Ins.get()) themes->CheckNoti();
}

// A theme with fewer effects than types simply shows none for the types beyond its list.
void FruitsManager::ShowMergeEffect(int type, engine::Vector3 position, float scale) {
    if (type < 1 || type > static_cast<int>(theme.fxSpawn.size())) return;
    MakeFlash(engine(), theme.fxSpawn[static_cast<size_t>(type - 1)], ScaleDad(), position, scale);
}

engine::Transform* FruitsManager::ScaleDad() const {
    return pointScaleDad ? pointScaleDad->transform() : nullptr;
}

void FruitsManager::MakeFlashAt(const std::string& sprite, engine::Vector3 position, float scale) {
    MakeFlash(engine(), sprite, ScaleDad(), position, scale);
}

namespace {

// Restarts a label's pulse: a quick swell and back.
void Pulse(engine::TweenHandle& pulse, engine::Text* label) {
    if (!label) return;
    // Merges can follow each other faster than the pulse lasts. Killing the old tween and
    // resetting the scale keeps the label from starting its next swell at a size left halfway.
    pulse.Kill();
    engine::Transform* t = label->transform();
    t->setLocalScale({1, 1, 1});
    pulse = engine::Tweens::DOPunchScale(t, {0.25f, 0.25f, 0}, 0.3f);
}

}  // namespace

void FruitsManager::CheckTxtScore() {
    if (!isChallenge) {
        Pulse(doScaleNormal, txtScore.get());
        if (txtScore) txtScore->setText(std::to_string(scoreNow));
        highscore = GetNumScore();
        if (scoreNow > highscore) {
            highscore = scoreNow;
            // Written as soon as the old best is beaten, not at the end of the run, so leaving
            // midway keeps the record.
            engine().prefs().SetInt(HighscoreKey(), highscore);
        }
        if (txtHighscore) txtHighscore->setText(std::to_string(highscore));
        return;
    }
    Pulse(doScaleTarget, txtTarget.get());
    if (txtScoreNormal) txtScoreNormal->setText(std::to_string(scoreNow));
    if (txtTarget) txtTarget->setText(std::to_string(numTarget));
    // Further calls after the target is reached are harmless to the result, because WinGame
    // returns once isDoneGame is set.
    if (started_ && scoreNow >= numTarget) WinGame();
}

// Stars earned while an animation runs are added to the queue and picked up by the running
// routine, so two animations do not overlap.
void FruitsManager::AwardStars(int amount) {
    starQueue += amount;
    if (!isStarAnimationBusy) StartCoroutine(StarRoutine());
}

engine::Routine FruitsManager::StarRoutine() {
    isStarAnimationBusy = true;
    while (starQueue > 0) {
        int amount = starQueue;
        // Emptied before the wait, so stars that arrive during it are kept. If merges worth 2 and
        // 3 come within the 2.6 seconds, the next round shows 5 at once. Without a currency
        // manager the taken amount is dropped with a warning.
        starQueue = 0;
        if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
            currency->AddStarToRighSideFullAnim(amount);
        else
            engine::Log::Warning("Merge: no currency manager for " + std::to_string(amount) + " stars.");
        co_await Pelican::Yielders::Get(2.6f);
    }
    isStarAnimationBusy = false;
}

// Both parameters are taken by value because the coroutine keeps its own copies across the wait; a
// reference could outlive the caller's object.
engine::Routine FruitsManager::AfterSeconds(float seconds, std::function<void()> then) {
    co_await Pelican::Yielders::Get(seconds);
    if (then) then();
}

FruitCircle* FruitsManager::FruitReady() const {
    return fruitReady.get();
}

void FruitsManager::PlayWarning() {
    if (!spriteVach) return;
    isPlayFade = true;
    // A warning still running is stopped first, so that two fades do not drive the same colour.
    // isPlayFade stays true until the fade completes or Revive clears it.
    warning_.Kill();
    spriteVach->color = engine::Color(1, 0, 0, 0);
    engine::Ref<FruitsManager> self(this);
    warning_ = engine::Tweens::DOFade(spriteVach.get(), 1.0f, 0.4f)
                   .SetLoops(4, engine::LoopType::Yoyo)
                   .OnComplete([self] {
                       if (FruitsManager* gm = self.get()) gm->SetIsPlayFade();
                   });
}

void FruitsManager::ShowEndGame() {
    if (isDoneGame) return;
    // The waiting piece is hidden rather than destroyed, so Revive can show the same one again.
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready)
        ready->gameObject()->SetActive(false);
    isDoneGame = true;
    gameState = GameStateFruit::ENDGAME;
    // The fade is halted before the colour is set, otherwise it would overwrite the solid red that
    // stays until Revive.
    warning_.Pause();
    if (spriteVach) spriteVach->color = engine::Color(1, 0, 0, 1);
    // An overflow ends a challenge game: its countdown stops with it.
    if (isChallenge && missionTime) missionTime->SetStopTime();
    Invoke("ShowGameOverView", 0.5f);
}

void FruitsManager::ShowGameOverView() {
    if (isChallenge) {
        if (uIGameLose) {
            uIGameLose->reasonLose = REASON_LOSE::STUCK_LEVEL;
            uIGameLose->Show(true);
        }
        return;
    }
    // One revive per game: the flag is set before the offer is shown, so a second overflow goes
    // straight to LoseGame. So does the first when there is no revive screen.
    if (!isRevive) {
        PlayFx(6);
        isRevive = true;
        if (UIRevive) {
            UIRevive->Show(true, true);
            return;
        }
    }
    LoseGame();
}

void FruitsManager::Continue() {
    // isDoneGame is still true during the half second before Revive, and this flag lets a
    // scheduled CreateFruit pass in that time. The top check is off for the same span.
    isCheckContinue = true;
    if (objUIBooster) objUIBooster->SetActive(false);
    PlayFx(5);
    if (objTopCheck) objTopCheck->SetActive(false);
    Invoke("Revive", 0.5f);
}

void FruitsManager::Revive() {
    PruneList();
    if (objTopCheck) objTopCheck->SetActive(true);
    isCheckContinue = false;
    if (objUIBooster) objUIBooster->SetActive(true);
    gameState = GameStateFruit::INGAME;
    if (spriteVach) spriteVach->color = engine::Color(1, 0, 0, 0);
    // Has to be cleared before the CreateFruit call below: isCheckContinue is already false here,
    // so with isDoneGame still set no piece would be made.
    isDoneGame = false;
    isPlayFade = false;
    FruitCircle* ready = FruitReady();
    if (ready && ready->fruitState == FruitState::Ready)
        ready->gameObject()->SetActive(true);
    else
        CreateFruit();
}

void FruitsManager::LoseGame() {
    // Blocks a second loss and also a loss after the reset button, since both set this flag.
    if (isTouchBtnReset) return;
    ResetData();
    if (uILoseHighscore) {
        uILoseHighscore->Show(true);
        uILoseHighscore->Init(scoreNow, highscore, highscoreFirst < scoreNow);
    }
    if (!IsBrainrot() && levelControl) levelControl->SetNextLevel();
    // From here CanSave is false and OnDestroy writes no snapshot, so the keys cleared by
    // ResetData are not filled again with the lost board.
    isTouchBtnReset = true;
    // A normal game is endless: its end is reported as a finished run.
    if (Pelican::SDKManager* sdk = Sdk()) sdk->LogWinAWithTheme(EventLevel(), Label(), ThemeName());
}

void FruitsManager::ChallengeTimeOut() {
    // Leaves a game already won or overflowed as it is, including the reason set for the lose
    // screen.
    if (isDoneGame) return;
    isDoneGame = true;
    gameState = GameStateFruit::ENDGAME;
    if (FruitCircle* ready = FruitReady(); ready && ready->fruitState == FruitState::Ready)
        ready->gameObject()->SetActive(false);
    // The countdown shows the challenge lose screen itself, which reports the loss.
    if (uIGameLose) uIGameLose->reasonLose = REASON_LOSE::TIME_OUT;
}

void FruitsManager::WinGame() {
    if (isDoneGame) return;
    isDoneGame = true;
    gameState = GameStateFruit::ENDGAME;
    // The delayed step holds just the win screen and checks it when it runs. The screen comes
    // after 1.5 seconds, while the clock, the mode panel and the board are hidden at once.
    engine::Ref<UIGameWin> win = uIGameWin;
    StartCoroutine(AfterSeconds(1.5f, [win] {
        if (win) win->Show(true, true);
    }));
    if (missionTime) {
        missionTime->SetStopTime();
        missionTime->gameObject()->SetActive(false);
    }
    if (uIModeNormal) uIModeNormal->SetActive(false);
    if (objBoard) objBoard->SetActive(false);
    if (Pelican::UI::UiController* ui = Ui()) {
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
    }
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (Pelican::SDKManager* sdk = Sdk()) sdk->WinLevelEvent(store ? store->GetDisplayLevel() : 1);
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->RaiseLevelDisplay();
}

// Forgets the saved run but keeps the best score and the tutorial flag. The ready key becomes 0,
// which is a valid index, so InitDataFruit and InitDataBrainrot read that instead of drawing a
// random one.
void FruitsManager::ResetData() {
    engine::PreferenceStore& prefs = engine().prefs();
    prefs.SetInt(CountKey(), 0);
    prefs.SetInt(ScoreKey(), 0);
    prefs.SetInt(ReadyKey(), 0);
}

int FruitsManager::GetNumScore() const {
    return engine().prefs().GetInt(HighscoreKey(), 0);
}

void FruitsManager::ResetLevel() {
    // Set before the reload, so that neither an app event nor OnDestroy saves the abandoned board
    // over the cleared keys.
    isTouchBtnReset = true;
    ResetData();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    Pelican::SoundManager::PlayClick();
    Pelican::PelicanAdManager::ShowInterstitial(IsBrainrot() ? "inter_reset_brainrot_merge"
                                                             : "inter_reset_fruits");
}

void FruitsManager::InitDataFruit() {
    engine::PreferenceStore& prefs = engine().prefs();
    // The random draw counts only when nothing was saved. A stored index outside the droppable
    // range, such as the -1 used when no piece waits, becomes 0, and a negative score becomes 0 as
    // well.
    int ready = prefs.GetInt("numReady", engine().random().Range(0, kDroppableTypes));
    numFruitNext = ready >= 0 && ready < kDroppableTypes ? ready : 0;
    scoreNow = std::max(0, prefs.GetInt("Score_Fruit", 0));
}

// Does for the brainrot theme what InitDataFruit does for the fruit one. Start does not call it,
// so it has to run before StartGame on that theme's own path.
void FruitsManager::InitDataBrainrot() {
    engine::PreferenceStore& prefs = engine().prefs();
    int ready = prefs.GetInt("numReadyBrainrot", engine().random().Range(0, kDroppableTypes));
    numFruitNext = ready >= 0 && ready < kDroppableTypes ? ready : 0;
    scoreNow = std::max(0, prefs.GetInt("Score_Brainrot", 0));
}

// Rebuilds the pieces in play from the templates now in theme, so the new row must be loaded
// first. Position, rotation, state and visibility carry over; score and piece count do not change.
void FruitsManager::ChangeTheme() {
    for (auto& slot : listFruits) {
        FruitCircle* old = slot.get();
        // Consumed pieces are skipped, otherwise a merged piece would come back as a copy.
        if (!old || old->isMerge) continue;
        FruitCircle* copy =
            Spawn(old->TypeIndex(), old->transform()->position(), old->transform()->rotation());
        // When the new theme has no template for this type, the old piece stays on the board.
        if (!copy) continue;
        copy->fruitState = old->fruitState;
        copy->gameObject()->SetActive(old->gameObject()->activeSelf());
        if (copy->fruitState == FruitState::Ready) {
            copy->SetSolid(false);
            if (copy->objLine) copy->objLine->SetActive(true);
            if (copy->rgBody) copy->rgBody->setGravityScale(0.0f);
            // The waiting piece must be tracked by its copy, or CreateFruit would find none and
            // add a second one.
            fruitReady = copy;
        } else {
            copy->SetSolid(true);
            if (copy->objLine) copy->objLine->SetActive(false);
            if (copy->rgBody) copy->rgBody->setGravityScale(gravityScale);
        }
        // Marked before it is destroyed, so code that checks isMerge treats the old piece as gone
        // at once.
        old->isMerge = true;
        engine().Destroy(old->gameObject());
        slot = copy;
    }
}

void FruitsManager::DestroyAll() {
    for (auto& slot : listFruits)
        if (FruitCircle* piece = slot.get()) {
            piece->isMerge = true;
            engine().Destroy(piece->gameObject());
        }
    listFruits.clear();
    // With no waiting piece recorded, the next CreateFruit is free to make one.
    fruitReady.reset();
}

void FruitsManager::ShowUIIngameBrainrot() {
    if (uIInGameBrainrot) uIInGameBrainrot->SetActive(true);
    if (booster1) booster1->SetActive(true);
}

void FruitsManager::HideUIIngame() {
    if (uIInGameBrainrot) uIInGameBrainrot->SetActive(false);
    if (booster1) booster1->SetActive(false);
}

void FruitsManager::MarkPlayed() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!store || !gm || gm->CurrentMinigamePlaying == LEVEL_NAME::NONE) return;
    store->CountPlayedMinigame(std::string(ToString(gm->CurrentMinigamePlaying)));
}

void FruitsManager::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

void FruitsManager::PlayFx(int index) {
    if (soundAll) soundAll->PlayFxSound(index);
}

void FruitsManager::PlayVoice(int index) {
    // A theme with fewer clips than types stays silent for the rest.
    if (soundBrainrot && index >= 0 && index < static_cast<int>(soundBrainrot->audioClips.size()))
        soundBrainrot->PlayFxSoundNext(index);
}

void FruitsManager::PruneList() {
    // Drops both references whose piece no longer exists and pieces marked as consumed that are
    // still in the scene.
    std::erase_if(listFruits, [](const engine::Ref<FruitCircle>& p) { return !p || p->isMerge; });
}

void FruitsManager::RemovePiece(FruitCircle* piece, float effectScale) {
    // The mark makes a second call for the same piece do nothing, so numFruits falls once. The
    // list itself is left for PruneList, which means this can be called while walking listFruits.
    if (!piece || piece->isMerge) return;
    piece->isMerge = true;
    MakeFlashAt(fxSpawnDelete, piece->transform()->position(), effectScale);
    engine().Destroy(piece->gameObject());
    --numFruits;
}

void FruitsManager::Update() {
    // Pieces consumed this frame leave the list.
    PruneList();
}

void FruitsManager::LateUpdate() {
    // Runs after Update has pruned the list, so consumed pieces are not captured. OnDestroy writes
    // this copy.
    if (CanSave()) CaptureBoard(boardCache_, readyCache_);
}

bool FruitsManager::CanSave() const {
    return started_ && !isChallenge && !isTouchBtnReset;
}

void FruitsManager::SaveOnAppEvent() {
    if (CanSave()) SavePostion();
}

// The argument is ignored: the board is saved on pausing and on resuming alike, and focus changes
// do the same.
void FruitsManager::OnApplicationPause(bool) {
    SaveOnAppEvent();
}
void FruitsManager::OnApplicationFocus(bool) {
    SaveOnAppEvent();
}
void FruitsManager::OnApplicationQuit() {
    SaveOnAppEvent();
}

void FruitsManager::OnDestroy() {
    // The time scale belongs to the engine, not to this scene, so a slowed or stopped value would
    // carry over into whatever runs next.
    engine().time().timeScale = 1.0f;
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // If another manager has already taken Ins, its pointer and its booster hook must stay.
    if (Ins.get() == this) {
        Ins.reset();
        Pelican::PelicanAdManager::SetFreeBoosterPopup(nullptr);
    }
    // A challenge is not saved, and a lost or reset run has already had its keys cleared, so
    // nothing below applies to them.
    if (isChallenge || isTouchBtnReset) return;
    // Leaving the fruit theme before the end counts as quitting the level. A run in ENDGAME is not
    // reported as quit.
    if (!IsBrainrot() && (gameState == GameStateFruit::LOBBY || gameState == GameStateFruit::INGAME)) {
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(EventLevel(), Label());
        if (levelControl) levelControl->SetNextLevel();
    }
    // The pieces may be gone before the manager when the scene is unloaded: the board of the last frame
    // is written.
    if (!isDoneGame && !isPlayed && started_) WriteSnapshot(boardCache_, readyCache_);
}

}  // namespace Minigame::MergeBrainrot
