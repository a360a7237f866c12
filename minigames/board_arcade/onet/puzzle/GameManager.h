#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/UseGuard.h"
#include "minigames/board_arcade/onet/puzzle/LevelData.h"

class LevelControl;

namespace OnetPuzzle::SamoLD {

class GameUI;
class Score;
class Timer;
class UIManager;

// The level mode's flow: a level's board against its clock, the star bar that wins it, one revive per
// scene load, the saved level and booster counts, and the level events.
class GameManager : public Onet::OnetGame {
public:
    static GameManager* Instance();

    engine::Ref<Score> score;
    engine::Ref<UIManager> uiManager;
    engine::Ref<GameUI> gameUI;
    engine::Ref<engine::SceneObject> gridCenter;
    engine::Ref<LevelControl> levelControl;
    std::vector<LevelData> levels;

    int currentLevel = 0;
    LevelData currentLevelData;
    // Raised by the star bar when its third star lights.
    bool isWin = false;
    Onet::UseGuard lastRetryTime;

    Timer* LevelTimer() const;
    int SavedLevel() const;

    void LoadData();
    void RetryLevel();
    void LoadLevel();
    void UpdateCameraPosition();
    void AddScore() override;
    int SpendLevel() const override { return SavedLevel() + 1; }
    void GameOver() override;
    void LoseGame();
    void Win();
    void WinGame();
    void SaveLevel();
    void ClearBoard();
    void Play();
    void OnStartButtonPressed();
    void PlaySound();
    // The level index LoadLevel plays for the saved level: past the list one of its last two levels (the
    // only one of a one-level list); -1 for an empty list.
    int LevelIndexFor(int level);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Event<>::Token timerToken_ = 0, startToken_ = 0;
    bool boosterBarHidden_ = false;
};

}  // namespace OnetPuzzle::SamoLD
