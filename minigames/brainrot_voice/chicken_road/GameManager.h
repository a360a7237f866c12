#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/chicken_road/ChickenRoadTypes.h"

namespace engine {
class SceneObject;
}
class SoundAll;

namespace TobiRK::Minigame::ChickenRoad {

class ChickenController;
class UIController;
class VehicleSpawner;

// The chicken road level: the stored level picks the map (map 1 with hints for level 1, map 2 after);
// reaching the finish wins and stores the next level, a vehicle hit loses once.
class GameManager : public engine::Component {
public:
    static constexpr const char* KEY_LEVEL = "Level_";

    engine::Ref<ChickenController> chicken;
    std::vector<engine::Ref<VehicleSpawner>> vehicleSpawners;
    engine::Ref<UIController> uiController;
    engine::Ref<SoundAll> soundAll;    // 0 lose, 1 win
    engine::Ref<SoundAll> soundAllBG;  // the background loop
    engine::Ref<engine::SceneObject> objMap1, objMap2;
    engine::Ref<engine::SceneObject> objAdsInGame;
    int CurrentLevel = 1;
    GameState State = GameState::WaitingToStart;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void HandleWin();
    void HandleLose();
    void LoadLevel();
    void SaveLevel();

private:
    void StopSpawners();
    void Vibrate(int milliseconds);
    engine::Event<>::Token winToken_ = 0, loseToken_ = 0;
};

}  // namespace TobiRK::Minigame::ChickenRoad
