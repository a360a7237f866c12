/*
 * Runs one tapping race from a stored level number to a win or a loss. Awake loads the level and
 * builds its theme, then the race stands still until StartGameplay. From there Update advances the
 * clock and the boss and turns presses into OnTap. OnTap wins as soon as the count is reached,
 * while Update settles the race when time runs out. Both endings check and clear the playing flag,
 * so one race reports a single result through onWin or onLose.
 */
#include "minigames/makeup/wakeup/MinigameController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/makeup/wakeup/ThemeCharacters.h"
#include "minigames/makeup/wakeup/ThemeLevel.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::TapWakeUp {

// Levels 2 to 5 are fixed: level 3 asks for 5 * 3 + 30 = 45 taps in 15 seconds, level 4 for 50 in
// 20. Later levels are drawn anew at each call, so replaying one can change both numbers.
void MinigameController::LevelParameters(int level, engine::Random& random, int& taps, float& seconds) {
    if (level <= 1) {
        taps = 30;
        seconds = 20.0f;
    } else if (level <= 5) {
        taps = 5 * level + 30;
        seconds = level <= 3 ? 15.0f : 20.0f;
    } else if (level <= 10) {
        taps = random.Range(60, 70);
        seconds = random.Range(15.0f, 20.0f);
    } else {
        taps = random.Range(70, 90);
        seconds = random.Range(15.0f, 20.0f);
    }
}

void MinigameController::Awake() {
    LoadLevel();
    StartLevel();
    engine::Ref<MinigameController> self(this);
    // Added here and not in StartLevel, because a second listener would raise the level twice for
    // one win.
    onWin.Add([self] {
        if (self) self->GoToNextLevel();
    });
}

void MinigameController::LoadLevel() {
    currentLevel = engine().prefs().GetIntInRange(PREF_LEVEL, 1, 1, engine::PreferenceStore::kMaxCount);
    engine::Log::Info("Tap wake up: level " + std::to_string(currentLevel));
}

void MinigameController::SaveLevel() {
    engine().prefs().SetInt(PREF_LEVEL, currentLevel);
}

void MinigameController::StartLevel() {
    if (activeTheme) engine().Destroy(activeTheme->gameObject());
    activeTheme = nullptr;
    LevelParameters(currentLevel, engine().random(), requiredTapY, durationXSeconds);
    currentTaps = 0;
    elapsed = 0.0f;
    playing = false;
    waitingForStart = true;
    if (themeTemplates.empty()) {
        // Nothing to play: the level waits for ever and the player can only go home.
        engine::Log::Error("Tap wake up has no theme to play.");
        onTapChanged.Invoke(0, requiredTapY);
        return;
    }
    int count = static_cast<int>(themeTemplates.size());
    int index = engine().random().Range(0, count);
    // The first five levels walk the rooms in order: three templates give the indexes 0, 1, 2, 0,
    // 1. Adding count before the second remainder keeps the index from going negative for a level
    // below 1.
    if (currentLevel < 6) index = ((currentLevel - 1) % count + count) % count;
    engine::SceneObject* theme = themeTemplates[static_cast<size_t>(index)](transform());
    activeTheme = theme ? theme->GetComponent<ThemeLevel>() : nullptr;
    if (activeTheme) {
        if (activeTheme->boss) activeTheme->boss->Setup(durationXSeconds);
        if (activeTheme->leftCaller) activeTheme->leftCaller->PlayIdle();
        // A room may have fewer sprites than seats: from four, PickDistinct shuffles all four and
        // fills the fifth place with source[4 % 4], the first one.
        auto extras = PickDistinct(5, activeTheme->rightSeatSprites, engine().random());
        for (size_t i = 0; i < activeTheme->rightSeats.size() && i < extras.size(); ++i)
            if (activeTheme->rightSeats[i]) activeTheme->rightSeats[i]->Bind(extras[i]);
    }
    onTapChanged.Invoke(0, requiredTapY);
    onProgressChanged.Invoke(0.0f);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(currentLevel, true);
}

void MinigameController::StartGameplay() {
    if (!waitingForStart) return;
    // Must be set before OnTap, which ignores taps outside play; the press that starts the race
    // therefore counts as its first tap.
    playing = true;
    waitingForStart = false;
    OnTap();
    if (activeTheme && activeTheme->boss) activeTheme->boss->PlayMoveAnim();
}

void MinigameController::Update() {
    if (!playing || waitingForStart || !activeTheme) return;
    float dt = engine().time().deltaTime;
    elapsed += dt;
    onProgressChanged.Invoke(std::clamp(elapsed / durationXSeconds, 0.0f, 1.0f));
    if (activeTheme->boss) activeTheme->boss->Tick(dt);
    // Time is settled before input is read, so a press in the frame where time runs out no longer
    // counts.
    if (elapsed >= durationXSeconds) {
        if (currentTaps < requiredTapY)
            ResolveLose();
        else
            ResolveWin();
        return;
    }
    engine::Input& input = engine::Input::Of(engine());
    if (!input.GetMouseButtonDown(0)) return;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && !gm->CheckNoTouchUI()) return;
    OnTap();
}

void MinigameController::OnTap() {
    if (!playing) return;
    currentTaps += 1;
    // Reported before ResolveWin, so the counter shows the final tap by the time the win is
    // announced.
    onTapChanged.Invoke(currentTaps, requiredTapY);
    if (activeTheme) {
        if (activeTheme->leftCaller) activeTheme->leftCaller->PlayCalling();
        if (activeTheme->wakeableSeat) activeTheme->wakeableSeat->ShakeOnTap();
    }
    if (currentTaps >= requiredTapY) ResolveWin();
    if (soundAll) soundAll->PlayFxSound(0);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || gm->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(60);
}

void MinigameController::ResolveWin() {
    if (!playing) return;
    playing = false;
    if (activeTheme) {
        if (activeTheme->boss) activeTheme->boss->Stop();
        if (activeTheme->wakeableSeat) activeTheme->wakeableSeat->PlayAwake();
    }
    onWin.Invoke();
}

void MinigameController::ResolveLose() {
    if (!playing) return;
    playing = false;
    if (soundAll) soundAll->PlayFxSound(1);
    if (activeTheme) {
        if (activeTheme->boss) {
            activeTheme->boss->Stop();
            activeTheme->boss->ShowAngry();
        }
        if (activeTheme->leftCaller) activeTheme->leftCaller->PlayFail();
    }
    onLose.Invoke();
}

void MinigameController::GoToNextLevel() {
    // Runs from onWin, so whoever reads currentLevel afterwards sees the next level. No new theme
    // is built here.
    currentLevel += 1;
    SaveLevel();
}

void MinigameController::Start() {
    // The scene has its own camera.
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
}

void MinigameController::OnDestroy() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    // A quit is reported only when the player leaves in mid-race; both endings have cleared
    // playing by then.
    if (!playing) return;
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(currentLevel, false);
}

}  // namespace TobiRK::Minigame::TapWakeUp
