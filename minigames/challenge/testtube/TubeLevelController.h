#pragma once

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
class Text;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::TestTube {

class Hand;
class Tube;

enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };

// The falling test tubes: the rack drops its tubes one at a time at random; the player moves the hand
// with a held finger and catches by letting go (the hand closes) or touching again (it opens). When the
// rack is empty the level is won with at least the target caught.
class TubeLevelController : public Pelican::LevelManager {
public:
    static constexpr const char* kWinKey = "WinTestTube";
    static constexpr float kCameraSize = 18.4f;
    static constexpr float kFirstDrop = 3.0f;
    static constexpr float kResultDelay = 2.0f;
    static constexpr float kWinDelay = 1.5f;
    static constexpr int kDropVibrationMs = 30;
    static constexpr float kHandMinY = -12.0f;
    static constexpr float kHandMaxY = 2.5f;
    static constexpr float kHandLift = 2.0f;

    GameState gameState = GameState::LOBBY;
    engine::Ref<Hand> hand;
    std::vector<engine::Ref<Tube>> listTubes;
    engine::Ref<engine::Text> textTarget;
    engine::Ref<engine::SceneObject> objTextTut;
    engine::Ref<engine::SceneObject> objMission;
    engine::Ref<ChallengeGame> game;  // the end screens
    engine::Ref<engine::Camera> mainCamera;
    float time = 0.0f;
    float timeDrop = kFirstDrop;
    int numberTarget = 3;
    int numberCollect = 0;
    bool isChallenge = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // This game starts from its own scene, not from the level flow: asking it to start logs an error.
    void StartLevel() override;

    void Init();
    void UpdateUI();
    void OnCollect();
    // The label's text: the caught count in orange, then the target.
    static std::string TargetText(int collected, int target);
    // The target of a level: 3 until the first win, then 3 to 6.
    static int DrawTarget(engine::Engine& engine, bool wonBefore);

private:
    void MoveHand();
    void DropTube();
    engine::Routine ResultLater(float seconds);
    engine::Routine WinLater();
    void Result();
};

}  // namespace Challenge::TestTube
