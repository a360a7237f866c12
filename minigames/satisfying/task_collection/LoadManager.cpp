/*
 * Chooses a level on entry and keeps at most one level scene loaded over the collection scene.
 * Start asks TakeEntryLevel for an index; a valid one goes through StartLevelAt to
 * LoadAddressableLevel, and -1 leaves the player at the level select. LoadAddressableLevel first
 * unloads the previous scene if there is one, then LoadNow checks the key and loads. The loading_
 * flag spans both the unload and the load and turns away requests made meanwhile. ReturnToMenu and
 * OnDestroy release the scene that is held.
 */
#include "minigames/satisfying/task_collection/LoadManager.h"

#include <exception>
#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"

namespace Quillo::Moravind {

namespace {

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

void ShowInGameBar() {
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
}

bool Playable(const LevelInfo& level) {
    return !level.isLock || QuilloDataManager::IsLevelUnlocked(level.levelId);
}

}  // namespace

int LoadManager::CurrentLevelIndex() const {
    try {
        // std::stoi throws on text without a leading number and on values too large for int, and
        // both give 0; "12" gives 12.
        return std::stoi(levelInfo_.levelId);
    } catch (const std::exception&) {
        return 0;
    }
}

void LoadManager::Awake() {
    instance_ = this;
    ShowInGameBar();
}

// The continue flag is tested first; if both flags are 1, the replay flag stays set for a later
// call. A flag is cleared even when the level list is empty and -1 is returned.
int LoadManager::TakeEntryLevel() {
    int count = dataAllLevels ? static_cast<int>(dataAllLevels->arrAllLevels.size()) : 0;
    if (QuilloDataManager::GetInt(QuilloDataManager::kContinueLevel) == 1) {
        QuilloDataManager::SetInt(QuilloDataManager::kContinueLevel, 0);
        if (count == 0) return -1;
        int i = QuilloDataManager::GetInt(QuilloDataManager::kContinueLevelNext);
        // An index out of range restarts at 0 and still goes through the lock scan. With 5 levels
        // and a stored 3, locked levels 3 and 4 push i to 5, which ends at 0.
        if (i < 0 || i >= count) i = 0;
        // Locked levels are skipped; past the end the first level is taken whatever its lock.
        while (!Playable(dataAllLevels->arrAllLevels[static_cast<size_t>(i)])) {
            if (++i >= count) {
                i = 0;
                break;
            }
        }
        return i;
    }
    if (QuilloDataManager::GetInt(QuilloDataManager::kReplayLevel) == 1) {
        QuilloDataManager::SetInt(QuilloDataManager::kReplayLevel, 0);
        if (count == 0) return -1;
        int i = QuilloDataManager::GetInt(QuilloDataManager::kReplayLevelNow);
        // A replay ignores the lock and only checks the range.
        return i < 0 || i >= count ? 0 : i;
    }
    return -1;
}

void LoadManager::Start() {
    int entry = TakeEntryLevel();
    if (entry >= 0) {
        StartLevelAt(entry);
        return;
    }
    if (Pelican::UI::UiController* ui = Ui()) ui->OpenLoading(false);
}

void LoadManager::StartLevelAt(int index) {
    // No range check here: index must come from TakeEntryLevel, whose results other than -1 lie
    // inside a list that exists. isPlaying counts from 1, so index 0 stores 1.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->isPlaying = index + 1;
    SetLevelInfo(dataAllLevels->arrAllLevels[static_cast<size_t>(index)]);
    if (UiBrain* brain = uiBrain ? uiBrain.get() : UiBrain::Instance()) brain->ToggleMenuBackground(false);
    LoadAddressableLevel(levelInfo_.sceneRef);
}

void LoadManager::LoadAddressableLevel(const std::string& sceneRef) {
    // The refused request is dropped, not queued, so the caller has to ask again.
    if (loading_) {
        engine::Log::Warning("A level is still loading; the new level waits for the next tap.");
        return;
    }
    if (!previousLoadedScene_.IsValid()) {
        LoadNow(sceneRef);
        return;
    }
    loading_ = true;
    engine::Ref<LoadManager> self = this;
    // sceneRef is captured by value because the caller's string, often levelInfo_.sceneRef, may
    // change before the unload ends. If the loader is gone by then, nothing is loaded.
    previousLoadedScene_.Unload([self, sceneRef] {
        if (!self) return;
        self->loading_ = false;
        self->LoadNow(sceneRef);
    });
}

void LoadManager::LoadNow(const std::string& sceneRef) {
    engine::SceneReference ref{sceneRef};
    if (!ref.IsValid(engine())) {
        engine::Log::Error(
            std::string("The level scene '").append(sceneRef).append("' is not in the scene table."));
        // StartLevelAt has already hidden the menu background, so a bad key must bring it back and
        // close the loading screen. loading_ is still false here, which lets another level be
        // chosen.
        if (UiBrain* brain = uiBrain ? uiBrain.get() : UiBrain::Instance()) brain->ToggleMenuBackground(true);
        if (Pelican::UI::UiController* ui = Ui()) ui->OpenLoading(false);
        return;
    }
    // Set before the load starts, so a completion that arrives at once is not overwritten. The
    // callback ignores its result: a failed load also clears the flag, and IsLevelLoaded tells the
    // two apart.
    loading_ = true;
    previousLoadedScene_ = engine::SceneHandle::Load(engine(), sceneRef);
    engine::Ref<LoadManager> self = this;
    previousLoadedScene_.OnCompleted([self](bool) {
        if (self) self->loading_ = false;
    });
}

void LoadManager::LoadAddressableLevelWithAnim(const std::string& sceneRef,
                                               const std::function<void()>& onLoadStart) {
    // Checked here as well as in LoadAddressableLevel, so onLoadStart does not run for a load that
    // would be refused.
    if (loading_) return;
    if (onLoadStart) onLoadStart();
    LoadAddressableLevel(sceneRef);
}

void LoadManager::ReloadAddressableLevelWithAnim(const std::function<void()>& onLoadStart) {
    LoadAddressableLevelWithAnim(levelInfo_.sceneRef, onLoadStart);
}

void LoadManager::ReturnToMenu() {
    if (previousLoadedScene_.IsValid()) previousLoadedScene_.Release();
    // Clearing the flag lets the level select start the next load straight away.
    loading_ = false;
    if (UiBrain* brain = uiBrain ? uiBrain.get() : UiBrain::Instance()) brain->ToggleMenuBackground(true);
    ShowInGameBar();
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
}

void LoadManager::ReturnToMenuWithAnim(const std::function<void()>& onLoadStart) {
    if (onLoadStart) onLoadStart();
    ReturnToMenu();
}

void LoadManager::OnDestroy() {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) {
        if (gm->mainCamera) {
            // The main camera belongs to the GameManager and can outlive this component, so its
            // pose and size are put back.
            engine::Transform* t = gm->mainCamera->transform();
            t->setPosition({0, 0, -10});
            t->setRotation(engine::Quaternion::identity());
            if (auto* cam = gm->mainCamera->gameObject()->GetComponent<engine::Camera>())
                cam->orthographicSize = 14.0f;
        }
    }
    if (previousLoadedScene_.IsValid()) previousLoadedScene_.Release();
    // A newer loader may already have registered itself in Awake; its pointer must survive this
    // one's destruction.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Quillo::Moravind
