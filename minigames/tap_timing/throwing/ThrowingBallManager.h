#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/AnimalCharacterData.h"
#include "minigames/tap_timing/throwing/ThrowingTypes.h"

class LevelControl;
class UIGameWin;
class UILoseNormal;
namespace engine {
class AudioSource;
class Button;
class Image;
class Transform;
}  // namespace engine

namespace MiniGame::ThrowingBall {

class CharacterThrowing;
class ThrowBallPlayer;
class ThrowPoint;

// The ball-throwing contest: the lobby, the start cue, the match clock (30 s on the first three levels),
// the opening of the rings, the one-time swipe tutorial of the first level, and the end, won by the best
// score (a tie with the best computer is a win).
class ThrowingBallManager : public engine::Component {
public:
    static ThrowingBallManager* Instance;

    GameState gameState = GameState::Lobby;
    engine::Ref<engine::SceneObject> winCamera;
    engine::Ref<ThrowPoint> throwPosition1;
    engine::Ref<ThrowPoint> throwPosition2;
    engine::Ref<ThrowBallPlayer> player;
    engine::Ref<engine::SceneObject> LobbyUI;
    engine::Ref<engine::SceneObject> gameplayUI;
    engine::Ref<engine::SceneObject> fadingPanel;
    engine::Ref<engine::Button> tapToPlayButton;
    engine::Ref<engine::SceneObject> startText;
    engine::Ref<engine::SceneObject> finishText;
    std::vector<engine::Ref<CharacterThrowing>> characters;
    engine::Ref<engine::Image> timerBar;
    AnimalCharacterData characterData;
    float playTime = 60.0f;
    float timer = 0.0f;
    engine::Ref<UIGameWin> winUI;
    engine::Ref<UILoseNormal> loseUI;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::SceneObject> tutorialPanel;
    int maxscore = -1;
    bool isShowTut = false;
    engine::Ref<engine::AudioSource> musicSource;  // the match music, stopped at the finish
    std::vector<std::string> ballPrefabs;          // the ball templates, pooled under the manager

    static constexpr float kShortPlayTime = 30.0f;
    static constexpr int kShortLevels = 2;  // levels 0 to 2 are short

    ThrowingBallManager();
    ~ThrowingBallManager() override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void GainPoint(int index, int point);
    void DisplayText(int index, int point, engine::Transform* position);
    engine::SpriteRef GetAnimalSprite(AnimalRider animal) const;
    engine::TemplateRegistry::Factory GetAnimalPrefab(AnimalRider animal) const;
    void ShowTut(bool isShow);
    void CheckTut();
    int levelControlLevel() const;
    // The player won: its score is the best or level with it.
    bool PlayerWins() const;

private:
    void StartToPlay();
    void OpenRing();
    void EndGame();
    engine::Routine MatchTimer();
    engine::Routine EnableInputNextFrame();
    engine::Routine Finish(bool playerWins);
    bool firstEnable_ = true;
    bool tutorialHoldsTime_ = false;
};

}  // namespace MiniGame::ThrowingBall
