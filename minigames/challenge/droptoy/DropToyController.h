#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine
class MissionCount;
class MissionTime;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::DropToy {

class Toy;

// Drop toy: the swinging claw drops its toy on a tap; toys that fall through the gap in the ground count
// toward the target, and each one moves the ground (and its gap) elsewhere. Before the first win the
// target is below 3.
class DropToyController : public Pelican::LevelManager {
public:
    enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
    static DropToyController* Ins;
    static constexpr const char* kWinKey = "WinDropToy";
    static constexpr float kGroundRange = 2.5f;

    engine::Ref<ChallengeGame> game;
    std::function<Toy*(engine::SceneObject* parent)> prefabToy;
    engine::Ref<engine::SpriteRenderer> sprSpawnToy;  // the toy in the claw
    std::vector<std::string> listSprToys;
    std::vector<engine::Ref<engine::SceneObject>> listObjClaws;  // 0 closed, 1 open
    engine::Ref<engine::SceneObject> objGround;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<engine::SceneObject> objTut;
    int idToy = 0;
    GameState currentGameState = GameState::LOBBY;

    void Awake() override;
    void StartLevel() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnToy();
    void ToyThrough();

private:
    void Drop();
    engine::Routine CloseClaw();
    void Win();
    void Lose();
    void ShowClaw(int open);
};

}  // namespace Challenge::DropToy
