/*
 * Declares the manager that the level, phase and hazard code share through one static pointer.
 * Levels and hazards are held as functions that build objects on demand, so the scene setup must
 * fill both lists before Start runs. Other code reads the end state through IsGameOver and can
 * change it only through the two triggers or by spawning a level again.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class LevelControl;
class SoundAll;
class UIChooseSkinAll;
class UIGameWin;
class UILoseNormal;

namespace Minigame::SaveTheCat {

class HazardObject;
class LevelController;
class SkinPlayer;

// The cat-guarding game: places the level of the counter, offers a cat look from the second level on,
// and ends the level once: a hazard on the cat loses, the last hazard out after the last spawn wins.
class GameManagerSaveCat : public engine::Component {
public:
    static constexpr const char* kLevelKey = "Level_SaveCat";
    // Seconds from the hit to the second lose look; kLoseScreenAfter then counts from there, not
    // from the hit.
    static constexpr float kLoseDelaySeconds = 1.0f;
    static constexpr float kLoseScreenAfter = 0.5f;
    static constexpr float kWinEmojiAfter = 0.5f;
    static constexpr float kWinScreenAfter = 1.0f;
    static GameManagerSaveCat* Instance;

    using LevelTemplate = std::function<void(engine::SceneObject* level)>;
    using HazardTemplate = std::function<HazardObject*(engine::SceneObject* parent, engine::Vector2 at)>;

    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::SceneObject> levelParent;
    // Indexed by the level number modulo the size, so the order here is the order of play.
    std::vector<LevelTemplate> levelPrefabs;
    // The index is the hazard kind that phases and random levels store.
    std::vector<HazardTemplate> hazardPrefabs;
    engine::Ref<UIChooseSkinAll> uiChooseSkin;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UILoseNormal> uiLoseNormal;
    engine::Ref<engine::SceneObject> tutorialObj;
    engine::Ref<engine::SceneObject> tutorialText;
    engine::Ref<LevelController> currentLevelInstance;
    engine::Ref<SkinPlayer> playerSkin;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<SoundAll> soundAllBG;
    int levelNow = 0;

    bool IsGameOver() const { return isGameOver_; }
    void SpawnLevelFromData();
    void CheckAndShowSkinPopup();
    void TriggerGameOver();
    void TriggerGameWin();

    HazardObject* CreateHazard(int kind, engine::Vector2 at, float angle);
    void HideTutorial();
    void PlayEffect(int index);
    void Vibrate(int milliseconds);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayShowLose();
    engine::Routine DelayShowWinRoutine();
    bool isGameOver_ = false;
    // Set with either result and not reset by SpawnLevelFromData, unlike isGameOver_; OnDestroy
    // reads it to decide on the quit event.
    bool ended_ = false;
    engine::Ref<engine::SceneObject> levelObject_;
};

}  // namespace Minigame::SaveTheCat
