#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}
class LevelControl;
class MissionTime;
class SoundAll;
class UIChooseSkinAll;
class UIGameLose;
class UIGameWin;
class UILoseHighscore;

namespace Minigame::BrushingCat {

class BossController;
class BrushingCatThemePrefab;
class PlayerController;

// Brushing cat: a point per stretch of brushing on the fur; brushing while the cat glares, or hammering
// the screen, makes it bite. Normal play is an endless high-score run with one revive; challenge play
// needs a target score within a countdown that starts at the first point.
class GameManagerBrushingCat : public engine::Component {
public:
    enum class StateGame { None = 0, Play = 1, Lose = 2, Win = 3 };
    static constexpr const char* kHighScoreKey = "HighScore_BrushingCat";
    static constexpr const char* kChallengeLevelKey = "currentLevelBrushingCat";
    static constexpr const char* kFirstPlayKey = "FirstPlay_BrushingCat";
    static constexpr float kChallengeSeconds = 30.0f;
    static GameManagerBrushingCat* Instance;

    // The points a challenge level needs: 5 more per level, at most 30.
    static int TargetScore(int challengeLevel);

    using ThemeTemplate = std::function<BrushingCatThemePrefab*(engine::SceneObject* parent)>;

    engine::Ref<PlayerController> playerController;
    engine::Ref<BossController> bossController;
    std::vector<ThemeTemplate> themePrefabs;
    engine::Ref<engine::SceneObject> themeParent;
    engine::Ref<UIChooseSkinAll> uiChooseSkinAll;
    int defaultThemeIndex = 0;

    engine::Ref<engine::Text> textScore, textHighScore, textChallengeScore;
    engine::Ref<UILoseHighscore> losePopup;
    engine::Ref<engine::SceneObject> tapToStart;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<UIGameWin> uiGameWinChallenge;
    engine::Ref<UIGameLose> uiGameLoseChallenge;

    int challengeIndexLvl = 0;
    int targetScoreChallenge = 0;
    StateGame stateGame = StateGame::None;
    int score = 0;
    int highScore = 0;
    engine::Ref<SoundAll> soundAll, soundAllLoop;
    bool isRevive = false;
    bool hasStartedGameplay = false;
    int currentThemeIndex = 0;
    engine::Ref<engine::SceneObject> currentThemeObject;
    engine::Ref<BrushingCatThemePrefab> currentTheme;

    bool IsChallenge() const { return isChallenge_; }
    int LoadCurrentLevelChallenge() const;
    void SaveLevelChallenge(int lvl);
    void ChangeTheme(int themeIndex);
    void StartGameplay();
    void ShowChooseTheme();
    void OnChooseTheme();
    void CloseChooseTheme();
    void CheckGameOver();
    void AddScore();
    void GameOver();
    void GameOverTimeout();
    void ShowUIRevive();
    void GameWin();
    void ShowUILose();
    void Revive();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayShowWin();
    void Lose(bool stopCountdown);
    void UnbindControllers();
    void HideInGameBars();
    int LevelNow() const;
    bool isChallenge_ = false;
    bool timedOut_ = false;
};

}  // namespace Minigame::BrushingCat
