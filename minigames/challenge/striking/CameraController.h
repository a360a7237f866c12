#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Challenge::StrikingTiger {

// The upward camera: it climbs a step whenever the character rises above a fraction of the screen, one
// climb at a time; its own object follows the view, carrying the floor trigger under it.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::Camera> camera;
    float offsetY = 0.5f;
    float offsetMove = 2.0f;
    float timeMove = 0.5f;
    engine::Ease typeMove = engine::Ease::Linear;
    bool isMoveDone = true;

    void LateUpdate() override;
};

// The tap hint: its two frames take turns every 0.9 s.
class TutStriking : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objTut1;
    engine::Ref<engine::SceneObject> objTut2;
    float timeDelay = 0.9f;

    void Update() override;
};

}  // namespace Challenge::StrikingTiger
