/*
 * Runs one round, from None to Play and then to Win or Lose, with a revive leading from Lose back
 * to Play. Normal mode is endless, with a high score and a cat chooser; a challenge has a target
 * score and a countdown. The brush reports points, movement and punches through callbacks, and
 * movement during a glare loses the round. A loss first plays the bite, whose completion callback
 * opens the revive or lose screen. Callbacks belong to the current theme, so they are cleared and
 * set anew whenever it changes.
 */
#include "minigames/pets_music/brushing_cat/GameManagerBrushingCat.h"

#include <algorithm>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/brushing_cat/BossController.h"
#include "minigames/pets_music/brushing_cat/BrushingCatThemePrefab.h"
#include "minigames/pets_music/brushing_cat/PlayerController.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::BrushingCat {

GameManagerBrushingCat* GameManagerBrushingCat::Instance = nullptr;

// Rises by 5 per level and stops at 30: level 0 needs 5 points, level 1 needs 10, level 5 and
// above need 30. Negative levels count as 0.
int GameManagerBrushingCat::TargetScore(int challengeLevel) {
    return std::min(5 * std::max(0, challengeLevel) + 5, 30);
}

void GameManagerBrushingCat::Awake() {
    Instance = this;
}

// Gives the number sent with analytics events. The normal counter starts at 0, hence the + 1; a
// challenge uses the stored display level, or 1 when there is no store.
int GameManagerBrushingCat::LevelNow() const {
    if (isChallenge_) {
        Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
        return store ? store->GetDisplayLevel() : 1;
    }
    return (levelControl ? levelControl->levelNow : 0) + 1;
}

void GameManagerBrushingCat::Start() {
    stateGame = StateGame::None;
    if (uiRevive) {
        // The callbacks capture a Ref and test it before use, since the screens may still call
        // after this component is gone.
        engine::Ref<GameManagerBrushingCat> self(this);
        uiRevive->OnRevive = [self] {
            if (self) self->Revive();
        };
        uiRevive->OnLose = [self] {
            if (self) self->ShowUILose();
        };
    }
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // True only when core exists, which is why the challenge branch below uses core without
    // another check.
    isChallenge_ = core && core->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    engine::PreferenceStore& prefs = engine().prefs();
    if (!isChallenge_) {
        if (levelControl) levelControl->Init();
        if (missionTime) missionTime->gameObject()->SetActive(false);
        if (textChallengeScore) textChallengeScore->gameObject()->SetActive(false);
        if (textScore) textScore->gameObject()->SetActive(true);
        highScore = prefs.GetInt(kHighScoreKey, 0);
        if (textHighScore) textHighScore->setText(std::to_string(highScore));
        if (textScore) textScore->setText(std::to_string(score));
        // Built before the chooser opens, so a cat is already in place if the player picks none.
        ChangeTheme(defaultThemeIndex);
        // The very first visit skips the chooser and starts at once; the flag saved here makes
        // later visits show it.
        if (prefs.GetInt(kFirstPlayKey, 0) != 0) {
            ShowChooseTheme();
        } else {
            prefs.SetInt(kFirstPlayKey, 1);
            StartGameplay();
        }
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(LevelNow(), false);
        return;
    }
    int level = core->GetValueLevel();
    // -1 means no level was handed in, so the saved challenge progress is used. DelayShowWin tests
    // the same value before it saves new progress.
    if (level == -1) level = LoadCurrentLevelChallenge();
    challengeIndexLvl = level;
    targetScoreChallenge = TargetScore(level);
    if (textScore) textScore->gameObject()->SetActive(false);
    if (textChallengeScore) {
        textChallengeScore->gameObject()->SetActive(true);
        textChallengeScore->setText(std::string("0/").append(std::to_string(targetScoreChallenge)));
    }
    // Hides the parent rather than the number, so the caption beside it disappears as well.
    if (textHighScore)
        if (engine::SceneObject* parent = textHighScore->gameObject()->parentObject())
            parent->SetActive(false);
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->numTime = kChallengeSeconds;
        missionTime->Init();
        missionTime->isGameLose = true;  // held until the first point
        engine::Ref<GameManagerBrushingCat> self(this);
        missionTime->ActionLoseGame = [self] {
            if (self) self->GameOverTimeout();
        };
    }
    ChangeTheme(defaultThemeIndex);
    StartGameplay();
}

int GameManagerBrushingCat::LoadCurrentLevelChallenge() const {
    return engine().prefs().GetCount(kChallengeLevelKey, 0);
}

void GameManagerBrushingCat::SaveLevelChallenge(int lvl) {
    engine().prefs().SetInt(kChallengeLevelKey, lvl);
}

// Has to run before a theme is destroyed, so that the old brush cannot report into the new round.
// The head controller outlives the themes, so its callback needs clearing too.
void GameManagerBrushingCat::UnbindControllers() {
    if (playerController) {
        playerController->OnMovePlayer = nullptr;
        playerController->OnScoreAdded = nullptr;
        playerController->OnCatPunched = nullptr;
    }
    if (bossController) bossController->OnLoseComplete = nullptr;
}

// Replaces the current cat. The index is clamped, so with three themes 7 becomes 2 and -1 becomes
// 0; the empty check comes first because clamp needs an upper bound that is not below the lower
// one.
void GameManagerBrushingCat::ChangeTheme(int themeIndex) {
    if (themePrefabs.empty()) return;
    currentThemeIndex = std::clamp(themeIndex, 0, static_cast<int>(themePrefabs.size()) - 1);
    UnbindControllers();
    if (currentThemeObject) engine().DestroyImmediate(currentThemeObject.get());
    // Cleared before the factory runs, so a factory that fails leaves empty references instead of
    // ones to the destroyed cat.
    currentThemeObject = nullptr;
    currentTheme = nullptr;
    playerController = nullptr;
    engine::SceneObject* parent = themeParent ? themeParent.get() : gameObject();
    const ThemeTemplate& make = themePrefabs[static_cast<size_t>(currentThemeIndex)];
    BrushingCatThemePrefab* theme = make ? make(parent) : nullptr;
    if (!theme) {
        engine::Log::Error(std::string("The brushing cat theme ")
                               .append(std::to_string(currentThemeIndex))
                               .append(" has no BrushingCatThemePrefab component"));
        return;
    }
    currentThemeObject = theme->gameObject();
    currentThemeObject->transform()->setLocalPosition({0, 0, 0});
    currentThemeObject->transform()->setLocalRotation(engine::Quaternion::identity());
    currentTheme = theme;
    playerController = theme->playerController;
    if (bossController) bossController->BindThemePrefab(theme);
    if (!playerController) return;
    playerController->BindThemePrefab(theme);
    engine::Ref<GameManagerBrushingCat> self(this);
    playerController->OnMovePlayer = [self] {
        if (self) self->CheckGameOver();
    };
    playerController->OnScoreAdded = [self] {
        if (self) self->AddScore();
    };
    playerController->OnCatPunched = [self] {
        if (self) self->GameOver();
    };
    // Set again on each change because UnbindControllers cleared it above. A theme without a
    // player controller returns earlier and leaves it empty.
    if (bossController)
        bossController->OnLoseComplete = [self] {
            if (self) self->ShowUIRevive();
        };
}

void GameManagerBrushingCat::ShowChooseTheme() {
    if (!uiChooseSkinAll || themePrefabs.empty()) {
        StartGameplay();
        return;
    }
    engine::Ref<GameManagerBrushingCat> self(this);
    uiChooseSkinAll->ActionTouchBtn = [self] {
        if (self) self->OnChooseTheme();
    };
    uiChooseSkinAll->ActionNoThank = [self] {
        if (self) self->CloseChooseTheme();
    };
    uiChooseSkinAll->Init();
    uiChooseSkinAll->Show(true, true);
}

// Only swaps the cat. Play starts through the chooser's other callback, CloseChooseTheme.
void GameManagerBrushingCat::OnChooseTheme() {
    if (uiChooseSkinAll) ChangeTheme(uiChooseSkinAll->numChooseFinal);
}

void GameManagerBrushingCat::CloseChooseTheme() {
    StartGameplay();
}

// Runs its body once, however many routes lead here. The theme must already be bound, because Init
// sets the head going.
void GameManagerBrushingCat::StartGameplay() {
    if (hasStartedGameplay) return;
    hasStartedGameplay = true;
    stateGame = StateGame::Play;
    if (bossController) bossController->Init();
}

void GameManagerBrushingCat::AddScore() {
    // Drops points that arrive before play starts or while the bite or win sequence runs.
    if (stateGame != StateGame::Play) return;
    ++score;
    if (tapToStart && tapToStart->activeSelf()) tapToStart->SetActive(false);
    if (isChallenge_) {
        // The first point releases the countdown that Start put on hold.
        if (score == 1 && missionTime) missionTime->isGameLose = false;
        if (textChallengeScore)
            textChallengeScore->setText(
                std::to_string(score).append("/").append(std::to_string(targetScoreChallenge)));
        if (score >= targetScoreChallenge) GameWin();
        return;
    }
    if (textScore) textScore->setText(std::to_string(score));
    // Saved the moment the record is beaten, so leaving mid-round keeps it. From then on highScore
    // rises together with score.
    if (score > highScore) {
        highScore = score;
        engine().prefs().SetInt(kHighScoreKey, highScore);
        if (textHighScore) textHighScore->setText(std::to_string(highScore));
    }
}

void GameManagerBrushingCat::CheckGameOver() {
    if (bossController && bossController->isGlare) GameOver();
}

// The state changes first, so later callbacks from the brush or the clock find the round over and
// cannot start a second bite. The running routine is stopped before the bite, or a pending glare
// could change the pose in the middle of it.
void GameManagerBrushingCat::Lose(bool stopCountdown) {
    if (stateGame == StateGame::Lose || stateGame == StateGame::Win) return;
    stateGame = StateGame::Lose;
    if (stopCountdown && missionTime) missionTime->SetStopTime();
    if (playerController) playerController->StopBrushFx();
    if (bossController) {
        bossController->StopRoutine();
        bossController->BossBite();
    }
}

void GameManagerBrushingCat::GameOver() {
    Lose(true);
}

void GameManagerBrushingCat::GameOverTimeout() {
    // Repeats the check in Lose because timedOut_ is set before that call; otherwise a late
    // timeout would relabel a loss that came from brushing.
    if (stateGame == StateGame::Lose || stateGame == StateGame::Win) return;
    timedOut_ = true;
    Lose(false);
}

void GameManagerBrushingCat::ShowUIRevive() {
    // A revive is offered once per round and never in a challenge. Without a revive screen the
    // loss is shown directly.
    if (isChallenge_ || isRevive || !uiRevive) {
        ShowUILose();
        return;
    }
    uiRevive->Show(true, true);
}

void GameManagerBrushingCat::HideInGameBars() {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (!ui) return;
    if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
}

void GameManagerBrushingCat::ShowUILose() {
    if (!isChallenge_) {
        if (losePopup) {
            // The last argument marks a record, and a tie counts: 12 points against a best of 12
            // is true, 10 against 12 is false.
            losePopup->Init(score, highScore, score >= highScore);
            losePopup->Show(true);
        }
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->LoseLevelEvent(LevelNow(), REASON_LOSE::STUCK_LEVEL);
        return;
    }
    // Needed for a timeout, where Lose left the clock alone.
    if (missionTime) missionTime->SetStopTime();
    HideInGameBars();
    // The challenge lose screen reports the loss itself, once.
    if (uiGameLoseChallenge && !uiGameLoseChallenge->gameObject()->activeSelf()) {
        uiGameLoseChallenge->reasonLose = timedOut_ ? REASON_LOSE::TIME_OUT : REASON_LOSE::STUCK_LEVEL;
        uiGameLoseChallenge->Show(true);
    }
}

// Continues with the score kept. Both controllers are reset before the state returns to Play, so
// points and losses count only after that.
void GameManagerBrushingCat::Revive() {
    isRevive = true;
    if (bossController) bossController->Revive();
    if (playerController) playerController->Revive();
    stateGame = StateGame::Play;
    if (tapToStart) tapToStart->SetActive(true);
}

void GameManagerBrushingCat::GameWin() {
    if (stateGame == StateGame::Lose || stateGame == StateGame::Win) return;
    // Set before anything else, so the remaining steps cannot be followed by another point or a
    // loss.
    stateGame = StateGame::Win;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (!core || core->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(40);
    if (missionTime) missionTime->SetStopTime();
    if (playerController) playerController->StopBrushFx();
    if (bossController) bossController->StopRoutine();
    StartCoroutine(DelayShowWin());
}

// Hides the bars after half a second and shows the win screen 1.5 seconds later, two seconds after
// the win in all.
engine::Routine GameManagerBrushingCat::DelayShowWin() {
    co_await Pelican::Yielders::Get(0.5f);
    HideInGameBars();
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current())
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (missionTime) missionTime->gameObject()->SetActive(false);
    co_await Pelican::Yielders::Get(1.5f);
    if (uiGameWinChallenge) uiGameWinChallenge->Show(true, true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(LevelNow());
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // Stores the next level, and only when this one came from saved progress: winning level 3
    // saves 4, whose target is 25. It runs before the display level is raised below, as does the
    // win event, which reads that level through LevelNow.
    if (!core || core->GetValueLevel() == -1) SaveLevelChallenge(++challengeIndexLvl);
    // The challenge sequence moves on to its next game.
    if (core) core->RaiseLevelDisplay();
}

void GameManagerBrushingCat::OnDestroy() {
    UnbindControllers();
    if (uiRevive) {
        uiRevive->OnRevive = nullptr;
        uiRevive->OnLose = nullptr;
    }
    if (uiChooseSkinAll) {
        uiChooseSkinAll->ActionTouchBtn = nullptr;
        uiChooseSkinAll->ActionNoThank = nullptr;
    }
    if (missionTime) missionTime->ActionLoseGame = nullptr;
    // Counts as quitting only while the round is still open; after Lose or Win no quit event is
    // sent.
    if (stateGame == StateGame::None || stateGame == StateGame::Play)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(LevelNow(), 0);
    // Another instance may have taken over in its Awake by now, and its pointer must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Minigame::BrushingCat
