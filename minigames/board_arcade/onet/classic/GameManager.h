#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/OnetGame.h"

namespace engine {
class Text;
}
class UILoseHighscore;

namespace OnetPuzzleClassic::SamoLD {

class Timer;
class UIManager;

// The endless run: 60-tile levels one after another against a time bar, a score that grows with the
// combo, the best score, an interstitial chance between levels, gravity by level and one revive.
class GameManager : public Onet::OnetGame {
public:
    static constexpr const char* KEY_HIGH_SCORE = "highScore";
    static GameManager* Instance();

    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::Text> levelCurrentText;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> highestScoreInGame;
    engine::Ref<engine::SceneObject> gridCenter;
    engine::Ref<UILoseHighscore> loseUI;
    engine::Ref<UIManager> uiManager;

    int currentLevel = 0;
    int currentScore = 0;
    int highScore = 0;

    Timer* ClassicTimer() const;
    // "D6": six digits, zero-padded.
    static std::string D6(int value);

    void StartNewLevel();
    void LoadLevel();
    void LoadNewLevel();
    void Win();
    void Teabreak();
    void GameOver() override;
    void SetUpScore();
    void AddScore() override;
    int SpendLevel() const override { return -1; }
    int CollapseRule() const override;
    void UpdateCameraPosition();
    void LoadData();
    void OnStartButtonPressed();
    void GameOverRoutine() { GameOver(); }
    void PlayVoiceButton();
    // The camera's half-height for a screen size.
    static float CameraSizeFor(float screenWidth, float screenHeight);
    // Fills the score lose screen and opens it.
    void ShowLoseScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void StoreHighScoreIfAtLeast();
    engine::Event<>::Token timerToken_ = 0, startToken_ = 0;
};

}  // namespace OnetPuzzleClassic::SamoLD
