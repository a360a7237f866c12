/*
 * Chooses, spawns and replaces the level on screen and grants hints and skips. StartGame maps
 * GameManager's shown level number to a template index, and SpawnLevel removes the old level and
 * builds the new one under this object. Hints and skips check MayGrant, ask for a rewarded video,
 * and check again in their routine when the reward arrives. A hint is passed to the level through
 * the static OnShowTutorial event. A skip advances the stored level and the shown number together
 * before it spawns the next level.
 */
#include "minigames/board_arcade/drawstickman/LevelManager.h"

#include <algorithm>
#include <string>

#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "services/analytics/SDKManager.h"

namespace DrawStickMan::SamoLD {

namespace {

Pelican::SDKManager* LevelSdk() {
    return Pelican::SDKManager::Instance();
}

void Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void LevelManager::Awake() {
    if (!instance_) instance_ = this;
    if (nextLevelButton) {
        engine::Ref<LevelManager> self(this);
        nextLevelButton->onClick.AddListener([self] {
            if (self) self->NextLevel();
        });
    }
}

void LevelManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

// Shown numbers start at 1 and wrap round the templates: with 30 of them, 1 gives 0, 30 gives 29
// and 31 gives 0 again. Adding count before the second remainder keeps the result from going
// negative, so 0 gives 29. An empty list gives 0, which SpawnLevel then rejects.
int LevelManager::IndexOf(int fakeLevel) const {
    int count = static_cast<int>(levelPrefabs.size());
    if (count == 0) return 0;
    return ((fakeLevel - 1) % count + count) % count;
}

void LevelManager::StartGame() {
    GameManager* gm = GameManager::Instance();
    currentLevelIndex = IndexOf(gm ? gm->currentFakeLevel : 1);
    SpawnLevel(currentLevelIndex);
    UpdateLevelText();
    FixCamera();
}

void LevelManager::SpawnLevel(int levelIndex) {
    // Copied first, because the old level's OnDestroy clears skipLevel.
    bool skipping = skipLevel;
    if (engine::SceneObject* old = currentLevelInstance.get()) {
        // The old level leaves the world before the new one comes in.
        old->SetActive(false);
        engine().Destroy(old);
    }
    // Reset before the checks below, so a missing template leaves no reference to the destroyed
    // level.
    currentLevelInstance.reset();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelPrefabs.size()) ||
        !levelPrefabs[static_cast<size_t>(levelIndex)]) {
        engine::Log::Error("DrawStickMan: no level template " + std::to_string(levelIndex) +
                           "; the level stays empty.");
        return;
    }
    engine::SceneObject* level = levelPrefabs[static_cast<size_t>(levelIndex)](transform());
    if (!level) return;
    level->transform()->setLocalPosition({0, 0, 0});
    level->transform()->setLocalRotation(engine::Quaternion());
    currentLevelInstance = level;
    GameManager* gm = GameManager::Instance();
    // Only a skip reports a level start here; the first start is reported by GameManager::Awake,
    // and a retry reports none.
    if (skipping && gm)
        if (Pelican::SDKManager* sdk = LevelSdk())
            sdk->StartLevelEvent(engine::AddSaturated(gm->LevelNow(), 1), false);
}

void LevelManager::UpdateLevelText() {
    GameManager* gm = GameManager::Instance();
    if (levelText) levelText->setText("Level " + std::to_string(gm ? gm->currentFakeLevel : 1));
}

void LevelManager::FixCamera() {
    if (!cam) return;
    float aspect = static_cast<float>(engine().screen().width) /
                   static_cast<float>(std::max(1, engine().screen().height));
    // The size is 16 up to an aspect of 0.5625 and grows on narrower screens, so that size times
    // aspect never drops below 9. At 1080x2400 the aspect is 0.45, the factor 1.25 and the size
    // 20, and 20 * 0.45 = 9.
    cam->orthographicSize = std::max(1.0f, 0.5625f / aspect) * 16.0f;
}

void LevelManager::NextLevel() {
    // Advances the stored level through GameManager; the level on screen is not replaced here.
    if (GameManager* gm = GameManager::Instance()) gm->NextLevel();
}

void LevelManager::TryAgain() {
    // Builds a fresh copy from the current index, so nothing of the failed attempt carries over.
    SpawnLevel(currentLevelIndex);
    UpdateLevelText();
}

void LevelManager::CompleteLevel() {
    GameManager* gm = GameManager::Instance();
    // Sets the index alone. The shown number stays, and with it the level text, while the win
    // screen is up.
    if (gm) currentLevelIndex = IndexOf(gm->currentFakeLevel + 1);
}

bool LevelManager::MayGrant() const {
    GameManager* gm = GameManager::Instance();
    double now = engine().time().realtimeSinceStartup;
    // A negative time means that nothing has been granted yet, so the first request has no
    // cool-down to wait for.
    if (lastHintOrSkipTime >= 0.0 && now - lastHintOrSkipTime < cooldownDuration) return false;
    return gm && !gm->isWin && !gm->isLose;
}

void LevelManager::HintLevel() {
    // Checked before the video is asked for, and again when it has been watched.
    if (!MayGrant()) return;
    // The reward may arrive after this object has gone, so the callback tests its reference before
    // use.
    engine::Ref<LevelManager> self(this);
    ScreenAds::Reward(
        [self] {
            if (self) self->HintLevelRoutine();
        },
        kHintPlacement);
}

void LevelManager::HintLevelRoutine() {
    Click();
    // The level may have been won or lost while the video ran. The cool-down starts below, at the
    // grant and not at the request.
    if (!MayGrant()) return;
    lastHintOrSkipTime = engine().time().realtimeSinceStartup;
    GameManager* gm = GameManager::Instance();
    if (Pelican::SDKManager* sdk = LevelSdk()) sdk->SpendItem("hint_thief", 1, gm ? gm->LevelNow() + 1 : 1);
    ShowTutorial(true);
}

void LevelManager::SkipLevel() {
    if (!MayGrant()) return;
    engine::Ref<LevelManager> self(this);
    ScreenAds::Reward(
        [self] {
            if (self) self->SkipLevelRoutine();
        },
        kSkipPlacement);
}

void LevelManager::SkipLevelRoutine() {
    Click();
    if (!MayGrant()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Must be set before SpawnLevel: it tells the old level's OnDestroy that this is not a quit,
    // and SpawnLevel to report the new level's start.
    skipLevel = true;
    lastHintOrSkipTime = engine().time().realtimeSinceStartup;
    if (gm->levelControl) {
        gm->levelControl->SetNextLevel();
        gm->levelControl->Init();
    }
    // The shown number moves on by hand, because GameManager derives it from the stored level only
    // in Awake. Skipping shown level 5 makes it 6, which is template index 5.
    ++gm->currentFakeLevel;
    if (Pelican::SDKManager* sdk = LevelSdk()) {
        sdk->SpendItem("skip_thief", 1, gm->LevelNow());
        sdk->EarnItem("skip_thief", 1);
        // The skipped level is reported as won, by its shown number.
        sdk->WinLevelEvent(gm->LevelNow());
    }
    currentLevelIndex = IndexOf(gm->currentFakeLevel);
    SpawnLevel(currentLevelIndex);
    UpdateLevelText();
}

}  // namespace DrawStickMan::SamoLD
