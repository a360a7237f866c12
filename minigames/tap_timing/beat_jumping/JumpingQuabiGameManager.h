#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

class CameraFollow;

// Builds one lane of jump rings with their blocks under the parent and answers its root.
using JumpLaneLayout = std::function<engine::SceneObject*(engine::Transform* parent)>;

// Beat jumping: every racer walks its lane at one speed, and a tap makes it jump; a jump judged on a ring
// bounces the ring's block and scores. The best score at the finish wins, and the level moves on at every
// end, lost or won.
class JumpingQuabiGameManager : public TapTimingManager {
public:
    engine::Ref<engine::SceneObject> camWin;
    engine::Ref<CameraFollow> cameraFollow;
    std::vector<JumpLaneLayout> stepsPrefab;  // entry 0 is the tutorial layout
    std::vector<float> finishZ;               // the finish of each layout
    engine::Ref<engine::SceneObject> finish;
    engine::Color daySkybox{0.55f, 0.78f, 0.95f, 1};
    engine::Color nightSkybox{0.12f, 0.08f, 0.25f, 1};
    engine::Ref<engine::Camera> skyCamera;
    std::vector<engine::Ref<engine::SceneObject>> themes;
    engine::Ref<engine::SceneObject> snowStorm;
    bool isSelectedTheme = false;
    std::vector<int> laneLayouts;  // the layout each racer's lane drew

    static JumpingQuabiGameManager* Instance();

    void Start() override;
    void EndGame() override;
    void SelectTheme(int i) override;
    void MapInit();
    TapTimingSettings Settings() const override;

protected:
    void ConfigureCharacter(Character& c) override;
    void OnGameStart() override;
};

}  // namespace MiniGame::HorseRacing
