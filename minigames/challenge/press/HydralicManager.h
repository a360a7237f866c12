#pragma once

#include <functional>
#include <vector>

#include "core/game/LevelManager.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/challenge/press/HydraData.h"

namespace engine {
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
class MissionCount;
class MissionTime;
class UIGameWin;
class UIGameLose;
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Hydra {

class Conveyor;
class HydralicMove;
class ItemBroken;
class UiController;

enum class GameState { IN_GAME = 0, END_GAME = 1 };

// The hydraulic press over a belt: the chosen objects ride in turn from right to left, the press head
// breaks those it meets and each counts once. Free play is endless; a challenge is judged when its
// countdown ends. Two rewarded boosters speed up the belt and the press for a while.
class HydralicManager : public Pelican::LevelManager {
public:
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kTutSeconds = 5.0f;
    static constexpr float kWinDelay = 1.5f;

    DataCollect data;
    engine::Ref<Hydra::UiController> uiController;
    engine::Ref<Conveyor> conveyor;
    engine::Ref<HydralicMove> hydralicMove;
    std::function<ItemBroken*(engine::SceneObject* parent)> prefabItem;
    engine::Ref<engine::SceneObject> transformSpawnItem;
    engine::Ref<engine::SceneObject> transformEndItem;
    int MaxItemSpawn = 6;
    float offSetX = 3.0f;

    std::vector<engine::Ref<ItemBroken>> listItemBreaks;
    std::vector<int> listIdItemSqawn{0, 1, 2, 3};
    int indexCurrentSpawn = 0;
    bool isTransferX4 = false;
    bool isHydraX4 = false;
    float timeTransferX4 = 0.0f;
    float timeHydraX4 = 0.0f;

    engine::Ref<MissionCount> missionCount;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<ChallengeGame> game;  // the play type, the end screens and the shared win sequence
    engine::Ref<engine::Camera> mainCamera;
    GameState CurrentGameState = GameState::IN_GAME;
    bool isWin = false;
    engine::Ref<engine::SceneObject> handTutorial;
    engine::Ref<engine::ParticleSystem> fxKhoi;
    bool isBroke = false;

    // The manager of the press scene that runs now, or null.
    static HydralicManager* Running();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // This game starts from its own scene, not from the level flow: asking it to start logs an error.
    void StartLevel() override;

    void AddItem(int id);
    void RemoveItem(int id);
    void SetTransferX4();
    void SetHydraX4();
    void OnTarget() { isWin = true; }
    void OnTimeOut();
    void OnHydraHit();
    void OnItemBroke() { isBroke = true; }
    bool GetTut() const;
    void SaveTut();
    // Fills the belt up to MaxItemSpawn objects, each offSetX right of the last.
    void SpawnItems();
    // The objects waiting in the pool.
    int PooledCount() const { return static_cast<int>(pool_.size()); }

private:
    std::vector<engine::Ref<ItemBroken>> pool_;
    bool isChallenge_ = false;  // read at the start: the game's own object may go first when the scene ends
    ItemBroken* TakeFromPool(engine::Vector3 position);
    void ReturnToPool(ItemBroken* item);
    void OnItemCounted();
    void TickBoosters(float dt);
    engine::Routine HideTutorialLater();
    engine::Routine ShowWinLater();
};

}  // namespace Challenge::Hydra
