#pragma once

#include <vector>

#include "core/game/LevelManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}
class MissionTime;

namespace Challenge {
class ChallengeGame;
}  // namespace Challenge

namespace Challenge::Stackmoor {

class UIChooseSkinStackmoor;

class Cube;
class Sheep;
class StackmoorSkins;

// Block stacking: taps freeze the blocks one after the other as they swing; then the animal is pushed
// over them and wins when, five seconds later, it is past the winning x. The finish line shows the height
// to aim for. The NORMAL level ("lvl_stackmoor") only moves on a NORMAL win.
class StackmoorLevelController : public Pelican::LevelManager {
public:
    static constexpr const char* kLevelKey = "lvl_stackmoor";
    static constexpr float kRollSeconds = 5.0f;
    static constexpr int kFirstSkin = 7;
    static constexpr int kFirstBackground = 2;

    engine::Ref<ChallengeGame> game;
    std::vector<engine::Ref<Cube>> listCubes;
    engine::Ref<Sheep> sheep;
    float posXwin = 0.0f;
    engine::Ref<engine::SceneObject> objFinishLine;
    std::vector<engine::Ref<engine::SceneObject>> ledges;  // follow the finish line's height
    int currentIndexCube = 0;
    int GameState = 0;  // 0 waiting for the first tap, 1 placing, 2 ended
    bool isStartMoveSheep = false;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<engine::SceneObject> objTxtTut;
    engine::Ref<engine::SceneObject> objTut2;
    bool isChallenge = false;
    engine::Ref<StackmoorSkins> skinManager;
    engine::Ref<UIChooseSkinStackmoor> uIChooseSkinStackmoor;
    int level = 0;
    std::vector<engine::Ref<engine::SceneObject>> listObjInGames;

    void StartLevel() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The chooser closed: the countdown runs and the tap hint shows.
    void BeginMove();
    bool AllFrozen() const;

private:
    void PushSheep();
    engine::Routine CheckAfterRoll();
    void TimeOut();
    void ShowInGame(bool shown);
    void ShowCameraButton(bool shown);
};

}  // namespace Challenge::Stackmoor
