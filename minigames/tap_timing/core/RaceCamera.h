#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class LevelControl;

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The races' follow camera: eases towards the player plus an offset, panning from side to side; the lobby,
// the race and the end each frame the player their own way.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 offset{0, 15, -13};
    float speed = 5.0f;
    engine::Ref<engine::Camera> Camera;
    float panAmplitude = 2.0f;
    float panFrequency = 1.0f;
    bool rotating = true;
    engine::Ref<LevelControl> levelControl;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void CameraInLobby();
    void CameraInPlaying();
    void CameraInEnding();
    void StopRotateCam();

private:
    engine::Routine StopRotateLater();
};

}  // namespace MiniGame::HorseRacing
