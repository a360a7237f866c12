#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class MissionCount;
class SoundAll;
namespace Pelican {
class UIChooseItem;
}

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::StrikingTiger {

class Obstacle;
class PlayerController;

// The hop game: rows of walls climb past as the character hops up through their gaps. Free play is endless
// with a best score; a challenge asks for a number of rows and shows the picture of the game's own level.
class LevelController : public engine::Component {
public:
    static constexpr int kRows = 10;
    static constexpr const char* kHighscoreKey = "Highscore_Striking";
    static constexpr const char* kLevelKey = "currentLevelStriking";
    static constexpr const char* kFirstWinKey = "WINHAMSTER";
    static constexpr int kFirstTarget = 6;
    static LevelController* Instance;

    engine::Ref<ChallengeGame> game;
    std::vector<engine::Ref<Obstacle>> listObtacles;  // lowest first
    std::vector<std::string> listPrefabObstacles;     // row templates of the shared pool
    engine::Vector3 posStart{0, 3, 0};
    float distanceObstacle = 5.0f;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<Pelican::UIChooseItem> uIChooseItem;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::SpriteRenderer> spriteAnimal;
    std::vector<std::string> spriteOrigins;
    engine::Ref<PlayerController> playerController;
    engine::Ref<SoundAll> soundAll;  // 0 checkpoint, 1 crash, 2 hop
    engine::Ref<engine::Text> txtHighScores;
    engine::Ref<engine::Camera> cameraMain;
    bool isDoneGame = false;
    bool isChallenge = false;
    int indexLvl = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeAnimalChoose();
    void ShowPicture(int picture);
    void StartMove();
    void HideHighscore();
    void CheckPoint();
    void WinGame();
    void LoseGame();
    void PlayFx(int index);

private:
    void AddRow(int prefab);
    // The crash push: a random kick away from the side of the last hop, and down.
    void SetUpLose();
    engine::Routine LoseSequence();
};

}  // namespace Challenge::StrikingTiger
