#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/AnimalRider.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

class CameraFollow;
class CharacterStepController;

// A lane layout: builds one lane's rings under the parent and answers their controller.
using LaneLayout = std::function<CharacterStepController*(engine::Transform* parent)>;

// The horse race: each racer runs its own lane of rings along +z; nice taps boost it, and the first racer
// through the finish wins.
class HorseRacingManager : public TapTimingManager {
public:
    engine::Ref<CameraFollow> cameraFollow;
    std::vector<LaneLayout> stepsPrefab;  // entry 0 is the tutorial layout
    std::vector<float> finishZ;           // where the finish stands for each layout
    engine::Ref<engine::SceneObject> finish;
    engine::Color daySkybox{0.55f, 0.78f, 0.95f, 1};
    engine::Color nightSkybox{0.1f, 0.1f, 0.25f, 1};
    engine::Ref<engine::Camera> skyCamera;
    std::vector<engine::Ref<engine::SceneObject>> themes;
    engine::Ref<engine::SceneObject> snowStorm;
    engine::Ref<engine::SceneObject> themePanel;  // the lobby's theme question, from level 1
    bool isSelectedTheme = false;
    bool isSelectCharacter = false;
    std::vector<engine::Ref<CharacterStepController>> lanes;
    int layoutIndex = 0;
    bool isNight = false;

    static HorseRacingManager* Instance();

    void Start() override;
    void EndGame() override;
    void SelectTheme(int i) override;
    void MapInit();
    void SetPlayerAnimal(AnimalRider animalRider);
    TapTimingSettings Settings() const override;

protected:
    void ConfigureCharacter(Character& c) override;
    int RacersKept(int level) const override;
    void OnGameStart() override;
};

}  // namespace MiniGame::HorseRacing
