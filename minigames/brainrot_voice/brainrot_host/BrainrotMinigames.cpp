/*
 * Runs one brainrot gameplay per scene and reports how it ends. Awake registers the host and
 * switches off the core's main camera, then Start plays the level the counter names and sends the
 * start event. LoadLevel maps a level index to a gameplay type and that type to a template, whose
 * factory builds the object under the host. GameWin and GameLose share isGameOver, so the first
 * result stands, and OnDestroy sends a quit event when neither has come.
 */
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/brainrot_host/UIMinigamesBrainrot.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::BrainRot::Minigames {

engine::Ref<BrainrotMinigames> BrainrotMinigames::Ins;

std::string ToString(TypeGameplay type) {
    switch (type) {
        case TypeGameplay::RANKING:
            return "RANKING";
        case TypeGameplay::QUIZ_BG:
            return "QUIZ_BG";
        case TypeGameplay::QUIZ_WHO_IS:
            return "QUIZ_WHO_IS";
        case TypeGameplay::QUIZ_DIFFENCE:
            return "QUIZ_DIFFENCE";
        case TypeGameplay::QUIZ_MERGE:
            return "QUIZ_MERGE";
        case TypeGameplay::SHOOTING:
            return "SHOOTING";
        case TypeGameplay::BATTLE:
            return "BATTLE";
    }
    // Reached for an int cast to TypeGameplay that matches no enumerator.
    return "UNKNOWN";
}

// The new object is parented to the registered host, so Ins must be set before this runs; with no
// host or an empty factory, instance stays as it was.
void PrefabGameplay::Setup(const GameplayTemplate& levelData) {
    BrainrotMinigames* host = BrainrotMinigames::Ins.get();
    if (!levelData.prefabGameplay || !host) return;
    instance = levelData.prefabGameplay(host->transform());
}

// The Ref is reset after Destroy, so a second call finds no object and does nothing.
void PrefabGameplay::Cleanup() {
    if (engine::SceneObject* o = instance.get()) o->engine().Destroy(o);
    instance.reset();
}

// Zero-based; a host without a level control counts as being on level 0.
int BrainrotMinigames::LevelNow() const {
    return levelControl ? levelControl->levelNow : 0;
}

namespace {

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

}  // namespace

// Ins is set here because the gameplay that Start builds looks up its parent through it. The
// counter's Init also has to come before Start, which reads it.
void BrainrotMinigames::Awake() {
    Ins = this;
    // The scene has a camera of its own.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    if (levelControl) levelControl->Init();
}

void BrainrotMinigames::Start() {
    LoadLevel(LevelNow());
    // Levels count from 0 in the counter but from 1 in the events, so counter 0 is sent as level
    // 1.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
}

void BrainrotMinigames::OnDestroy() {
    // Gives back the core camera that Awake switched off.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // Cleared only while it still points here, so a host that has since registered itself keeps
    // its place.
    if (Ins.get() == this) Ins.reset();
    if (!isGameOver)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
}

// The index picks only a type; the first template of that type then decides. On success
// hasGameplay and playedType record what was made. With no levels, or no usable template, both
// keep their values and a log line is the only result.
void BrainrotMinigames::LoadLevel(int levelIndex) {
    const auto& levels = dataLevels.levels;
    if (levels.empty()) {
        engine::Log::Warning("No levels available.");
        return;
    }
    // The random pick changes the local index, not the counter: with 5 levels and counter 7, one
    // of levels 0 to 4 is played while the events still say level 8. Range must leave out its
    // upper bound for the lookup below to stay inside the list.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) {
        engine::Log::Warning("Level index out of range, selecting a random level.");
        levelIndex = engine().random().Range(0, static_cast<int>(levels.size()));
    }
    TypeGameplay type = levels[static_cast<size_t>(levelIndex)].type;
    for (const GameplayTemplate& t : dataLevels.gameplayTemplates) {
        if (t.typeGameplay != type) continue;
        // An empty factory ends the search and falls through to the error log, even if a later
        // template has the same type.
        if (!t.prefabGameplay) break;
        auto gameplay = std::make_unique<PrefabGameplay>();
        GameplayTemplate only;
        only.typeGameplay = type;
        only.prefabGameplay = t.prefabGameplay;
        gameplay->Setup(only);
        currentGameplay = std::move(gameplay);
        hasGameplay = true;
        playedType = type;
        return;
    }
    engine::Log::Error("No gameplay prefab found for type " + ToString(type));
}

// The win event reads the counter before SetNextLevel is called, so it carries the level just won.
void BrainrotMinigames::GameWin() {
    if (isGameOver) return;
    isGameOver = true;
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
    if (levelControl) levelControl->SetNextLevel();
    if (UIMinigamesBrainrot* ui = uiMinigamesBrainrot.get(); ui && ui->UIGameWin)
        ui->UIGameWin->Show(true, true);
}

// Unlike a win, a loss leaves the counter alone, so the same level comes up again.
void BrainrotMinigames::GameLose() {
    if (isGameOver) return;
    isGameOver = true;
    if (UIMinigamesBrainrot* ui = uiMinigamesBrainrot.get(); ui && ui->UIGameLose) ui->UIGameLose->Show(true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::STUCK_LEVEL);
}

}  // namespace TobiRK::Minigame::BrainRot::Minigames
