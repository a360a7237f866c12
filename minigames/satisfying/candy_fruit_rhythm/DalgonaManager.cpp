/*
 * Runs a round of the candy game from the choice of mode to the win or lose screen. Start sets up
 * the candy, ChangeTheme then opens the lid directly or after the shape chooser, and the lid's
 * callback starts the countdown and frees the needle. A round ends through WinGame or LoseGame,
 * while TimeOver may first offer a revive. isDoneGame is the shared latch that keeps a finished
 * round from ending twice, and the end screens follow in routines after short delays.
 */
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"

#include <string>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTimeBar.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyPrefab.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"
#include "minigames/satisfying/candy_fruit_rhythm/NeedleMovement.h"
#include "minigames/satisfying/candy_fruit_rhythm/UILoseChallengeCandy.h"
#include "minigames/satisfying/candy_fruit_rhythm/UiChooseMode.h"
#include "services/analytics/SDKManager.h"

namespace Parvand::Game2 {

// Set in Awake and cleared in OnDestroy, so it is null before the scene wakes and after it goes.
DalgonaManager* DalgonaManager::Instance = nullptr;

// ---- LidAnim ----

void LidAnim::OpenLid() {
    // A second call during the wait restarts it, so onOpened does not fire once for each call.
    if (routine_.id != 0) StopCoroutine(routine_);
    routine_ = StartCoroutine(Open());
}

engine::Routine LidAnim::Open() {
    if (objOpenFirst) objOpenFirst->SetActive(true);
    if (objOpenAnim) objOpenAnim->SetActive(false);
    co_await Pelican::Yielders::Get(kOpenSeconds);
    if (objOpenFirst) objOpenFirst->SetActive(false);
    if (objOpenAnim) objOpenAnim->SetActive(true);
    // The handle is cleared before the callback, so an OpenLid call made from inside onOpened does
    // not try to stop the routine that is still running it.
    routine_ = {};
    if (onOpened) onOpened();
}

// ---- ChangeTheme ----

void ChangeTheme::Init(int indexLvl) {
    // The remembered needle is put on before the row's callback is installed, so this step neither
    // slides the panel nor saves again.
    ChangeNeedle(LoadNeedle());
    engine::Ref<ChangeTheme> self = this;
    if (uIChooseNeedle)
        uIChooseNeedle->Init([self] {
            if (self) self->ChangeNeedle();
        });
    DalgonaManager* m = manager.get();
    // indexLvl counts from 1, so the first level skips the shape chooser and opens the lid at
    // once. On later levels the lid waits for ChangeNoThank.
    if (indexLvl == 1 || !uIChooseSkinAll) {
        if (m && m->lidAnim) m->lidAnim->OpenLid();
        return;
    }
    uIChooseSkinAll->Show(true, true);
    uIChooseSkinAll->Init();
    uIChooseSkinAll->ActionTouchBtn = [self] {
        if (!self || !self->uIChooseSkinAll) return;
        self->ChangeCandy(self->uIChooseSkinAll->numChooseFinal);
    };
    // Runs after a take too: it opens the lid on the candy in play.
    uIChooseSkinAll->ActionNoThank = [self] {
        if (self) self->ChangeNoThank();
    };
}

void ChangeTheme::SetupLevelChallengeCandy(int level) {
    // Guards the remainder below against division by zero.
    if (candyOrigins.empty()) return;
    // Levels wrap round the entries: with five of them, level 7 plays entry 2.
    int index = level % static_cast<int>(candyOrigins.size());
    ChangeCandy(index);
    // Reported as the level the player sees, like the win, lose and quit records.
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

void ChangeTheme::ChangeCandy(int index) {
    // The lookup has two stages: index picks an entry of candyOrigins, and the value there picks
    // the shape. Both are checked before anything changes, so a bad index leaves the candy in play
    // and currentShape as they were.
    const auto& shapes = CandyShapes();
    if (index < 0 || index >= static_cast<int>(candyOrigins.size())) {
        engine::Log::Error(
            std::string("Candy shape ").append(std::to_string(index)).append(" does not exist."));
        return;
    }
    int shape = candyOrigins[static_cast<size_t>(index)];
    if (shape < 0 || shape >= static_cast<int>(shapes.size())) {
        engine::Log::Error(
            std::string("Candy template ").append(std::to_string(shape)).append(" does not exist."));
        return;
    }
    DalgonaManager* m = manager.get();
    // The hint is for entry 0 alone; a switch to another candy hides it.
    if (index != 0 && m && m->objTut) m->objTut->SetActive(false);
    // The old candy is destroyed before the new one is created under the same holder, so the two
    // never share it.
    if (candyPrefab) engine().DestroyImmediate(candyPrefab->gameObject());
    candyPrefab = CandyPrefab::Create(gameObject(), shapes[static_cast<size_t>(shape)]);
    currentShape = index;
    // The needle has to move as well, because the start points belong to the new candy.
    PlaceNeedle();
}

void ChangeTheme::PlaceNeedle() {
    DalgonaManager* m = manager.get();
    if (!m || !m->needleMovement || !candyPrefab || candyPrefab->pointNeedles.empty()) return;
    // The pick is used directly as an index, which is why an empty list is turned away above.
    int pick = engine().random().Range(0, static_cast<int>(candyPrefab->pointNeedles.size()));
    engine::Vector3 at = candyPrefab->pointNeedles[static_cast<size_t>(pick)]->transform()->position();
    m->needleMovement->transform()->setPosition(at);
    if (m->drawLine) m->drawLine->ResetFor(candyPrefab.get());
}

void ChangeTheme::ChangeNoThank() {
    DalgonaManager* m = manager.get();
    if (m && m->needleMovement) m->needleMovement->gameObject()->SetActive(true);
    // Picks a start point again, so the needle may begin somewhere other than where ChangeCandy
    // put it.
    PlaceNeedle();
    if (m && m->lidAnim) m->lidAnim->OpenLid();
}

void ChangeTheme::ChangeNeedle(int index) {
    // An index outside the list, such as a saved one from a longer list, falls back to the first
    // look.
    if (index < 0 || index >= static_cast<int>(needleSprites.size())) index = 0;
    // Stored after the correction, so the click handler and the save read a valid index.
    if (auto* gm = Pelican::GameManager::Instance()) gm->numChooseVertical = index;
    if (renderNeedle && !needleSprites.empty())
        renderNeedle->sprite = engine::SpriteLibrary::Load(needleSprites[static_cast<size_t>(index)]);
}

void ChangeTheme::ChangeNeedle() {
    auto* gm = Pelican::GameManager::Instance();
    // The row's choice arrives through numChooseVertical on the GameManager, not as an argument.
    int index = gm ? gm->numChooseVertical : 0;
    ChangeNeedle(index);
    if (UiLeftMove) UiLeftMove->AutoMove();
    // Read again rather than reusing index, since the call above may have corrected it to 0.
    SaveNeedle(gm ? gm->numChooseVertical : index);
}

void ChangeTheme::SaveNeedle(int index) {
    engine().prefs().SetInt(kNeedleKey, index);
}

int ChangeTheme::LoadNeedle() {
    return engine().prefs().GetInt(kNeedleKey, 0);
}

// ---- DalgonaManager ----

void DalgonaManager::Awake() {
    Instance = this;
    // Fitted to the width: 1 on a 9:16 portrait screen.
    float k = 1.7777778f * engine().screen().aspect();
    // On a 1:2 screen the aspect 0.5 gives k of about 0.89, so the table shrinks to fit the
    // narrower width. Depth keeps its scale. The line is thinned separately, from 0.12 to about
    // 0.107, because it does not sit under this object.
    if (k > 0.0f && k != 1.0f) {
        engine::Vector3 s = transform()->localScale();
        transform()->setLocalScale({s.x * k, s.y * k, s.z});
        if (drawLine && drawLine->polyline) drawLine->polyline->Thickness *= k;
    }
    // The callbacks hold a Ref and test it before use, since they can be called after the manager
    // is gone. They are installed in Awake, ahead of the set-up that Start begins.
    engine::Ref<DalgonaManager> self = this;
    if (missionTime)
        missionTime->ActionLoseGame = [self] {
            if (self) self->TimeOver();
        };
    if (uiRevive) {
        uiRevive->OnRevive = [self] {
            if (self) self->Revive();
        };
        uiRevive->OnLose = [self] {
            if (!self) return;
            self->LoseGame(true);
            // Giving up the revive also hides the cut line, as a win does.
            if (self->drawLine && self->drawLine->polyline) self->drawLine->polyline->Thickness = 0.0f;
        };
    }
    if (lidAnim)
        lidAnim->onOpened = [self] {
            if (self) self->StartCutting();
        };
}

void DalgonaManager::Start() {
    // The mode is chosen once per visit: a replay keeps the mode it was played in.
    auto* gm = Pelican::GameManager::Instance();
    int mode = gm ? gm->MINIGAME_CURRENT_MODE : 0;
    // Any value other than these two counts as no choice yet and brings up the chooser.
    bool chosen = mode == UiChooseMode::kModeClassic || mode == UiChooseMode::kModeChallenge;
    if (!uiChooseMode || chosen) {
        InitChallengeModeCandy();
        return;
    }
    // The remembered needle is worn under the chooser already.
    if (changeTheme) changeTheme->ChangeNeedle(changeTheme->LoadNeedle());
    engine::Ref<DalgonaManager> self = this;
    // Set-up waits for the choice, so until then there is no candy and no level start is reported.
    uiChooseMode->OnModeChosen = [self] {
        if (self) self->InitChallengeModeCandy();
    };
    uiChooseMode->Show(true, true);
}

bool DalgonaManager::IsChallengeMode() const {
    auto* gm = Pelican::GameManager::Instance();
    // Without a GameManager the round counts as classic.
    return gm && gm->MINIGAME_CURRENT_MODE == UiChooseMode::kModeChallenge;
}

void DalgonaManager::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

void DalgonaManager::LeaveForHome(const std::string& why) {
    engine::Log::Error(why + " Going back home.");
    // Marked done before leaving, so that OnDestroy does not report the exit as a quit.
    isDoneGame = true;
    if (auto* gm = Pelican::GameManager::Instance()) gm->LoadHome();
}

void DalgonaManager::InitChallengeModeCandy() {
    isDoneGame = false;
    // Comes before the candy is created, because ChangeCandy may hide the hint again for entries
    // other than 0.
    CheckShowTut();
    numberError = 12;
    if (levelControl) levelControl->Init();
    levelNow = levelControl ? levelControl->levelNow : 0;
    if (!changeTheme || changeTheme->candyOrigins.empty()) {
        LeaveForHome("The candy scene has no candy templates.");
        return;
    }
    // Creates the candy and reports the start. It comes before ChangeTheme::Init, which may open
    // the lid at once and needs a candy in place.
    changeTheme->SetupLevelChallengeCandy(levelNow);
    isLevelStarted = true;
    // Checked while the lid is still closed, so a candy that cannot be finished never starts the
    // countdown.
    if (!changeTheme->candyPrefab || !changeTheme->candyPrefab->IsPlayable()) {
        LeaveForHome("The candy in play has no start points, or its checkpoints do not match its pieces.");
        return;
    }
    changeTheme->Init(engine::AddSaturated(levelNow, 1));
}

void DalgonaManager::CheckShowTut() {
    // WinSequence stores 1 under this key, so the hint comes back on new rounds until a win.
    if (engine().prefs().GetInt(kTutKey, 0) != 0) return;
    isStartTut = true;
    if (objTut) objTut->SetActive(true);
}

void DalgonaManager::StartCutting() {
    // The lid callback can arrive after the round was given up, and must not start the timer then.
    if (isDoneGame) return;
    if (missionTime) {
        missionTime->Init();
        missionTime->StartTimer();
    }
    if (changeTheme && changeTheme->UiLeftMove) changeTheme->UiLeftMove->CheckMoveLeft();
    // Input is freed last of the game's parts, once the countdown is running.
    if (drawLine) drawLine->isStopTouch = false;
    if (soundAll) soundAll->PlayFxSound(2);
}

void DalgonaManager::StopNeedle() {
    // Shared by the win, the loss and the end of time, so movement, touch effect and scraping loop
    // stop together.
    if (needleMovement) {
        needleMovement->StopTouchMove();
        if (needleMovement->fxTouch) needleMovement->fxTouch->Stop();
    }
    if (soundLoopMove) soundLoopMove->StopFxSound();
}

void DalgonaManager::WinGame() {
    if (isDoneGame) return;
    // Latched before the rest, so a countdown ending in the same moment cannot turn the win into a
    // loss.
    isDoneGame = true;
    if (missionTime) {
        missionTime->StopTimer();
        missionTime->gameObject()->SetActive(false);
    }
    if (drawLine && drawLine->polyline) drawLine->polyline->Thickness = 0.0f;
    StopNeedle();
    // Advances the stored progress at once, not after the delay. levelNow keeps its old value, so
    // the win is still reported for the level just played.
    if (levelControl) levelControl->SetNextLevel();
    StartCoroutine(WinSequence());
}

engine::Routine DalgonaManager::WinSequence() {
    co_await Pelican::Yielders::Get(0.25f);
    if (drawLine) drawLine->isStopTouch = true;
    if (auto* ui = Pelican::UI::UiController::Current()) {
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    }
    // Waits out the remaining 1.5 s, so the win screen comes 1.75 s after the win in all.
    co_await Pelican::Yielders::Get(kWinScreenAfter - 0.25f);
    // The tutorial mark and the win screen's counts are saved as one step.
    Pelican::SaveStep::Run("Candy win", [&] {
        engine().prefs().SetInt(kTutKey, 1);
        if (uIGameWin) uIGameWin->Show(true, true);
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->WinLevelEvent(engine::AddSaturated(levelNow, 1));
    });
}

void DalgonaManager::LoseGame(bool isOutTime) {
    if (isDoneGame) return;
    StopNeedle();
    // The timer is stopped before the latch is set and the lose routine starts, so no time runs
    // during the break.
    if (missionTime) missionTime->StopTimer();
    isDoneGame = true;
    if (auto* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    StartCoroutine(LoseSequence(isOutTime));
}

engine::Routine DalgonaManager::LoseSequence(bool isOutTime) {
    co_await Pelican::Yielders::Get(0.25f);
    if (drawLine) {
        // Input is blocked before DoLose runs on the candy.
        drawLine->isStopTouch = true;
        drawLine->DoLose();
    }
    // The remaining 0.8 s bring the lose screen to 1.05 s after the loss.
    co_await Pelican::Yielders::Get(kLoseScreenAfter - 0.25f);
    // The challenge mode has its own screen; if that is not set, the normal one is used as in the
    // classic mode.
    if (IsChallengeMode() && uILoseChallengeCandy) {
        uILoseChallengeCandy->Show(true);
    } else if (uILoseNormal) {
        uILoseNormal->ShowSkipLevel();
        uILoseNormal->Show(true);
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(levelNow, 1),
                            isOutTime ? REASON_LOSE::TIME_OUT : REASON_LOSE::STUCK_LEVEL);
}

void DalgonaManager::TimeOver() {
    if (isDoneGame) return;
    // Only input and needle stop here. isDoneGame stays false, since both Revive and LoseGame
    // return early on a finished round.
    if (drawLine) drawLine->isStopTouch = true;
    StopNeedle();
    if (uiRevive)
        uiRevive->Show(true, true);
    else
        LoseGame(true);
}

void DalgonaManager::Revive() {
    // Nothing here touches the candy, so the player goes on with the pieces already broken off.
    // The timer is set up and started just as in StartCutting.
    if (isDoneGame) return;
    if (missionTime) {
        missionTime->Init();
        missionTime->StartTimer();
    }
    if (drawLine) drawLine->isStopTouch = false;
}

void DalgonaManager::OnDestroy() {
    // Reports a quit only for a round that was started and has not ended; a win, a loss or
    // LeaveForHome sets isDoneGame first.
    if (isLevelStarted && !isDoneGame)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(levelNow, true);
    // A newer manager may already have taken the slot in its Awake, and its pointer must survive.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Parvand::Game2
