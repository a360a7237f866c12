#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace Parvand::Game2 {

class DalgonaManager;

// The needle follows the pointer's movement (relative dragging, so the tip is never under the finger).
// A press that starts on an interface element moves nothing until the next press.
class NeedleMovement : public engine::Component {
public:
    engine::Ref<DalgonaManager> checkLine;
    engine::Ref<engine::Camera> mainCamera;       // the scene's own camera
    engine::Ref<engine::ParticleSystem> fxTouch;  // the sparkle inviting a touch, until the first one
    engine::Ref<engine::ParticleSystem> fxMove;   // the crumbs while the needle moves
    bool isCanMove = true;
    bool isPlaySound = false;

    void HandleMouseDown();
    void HandleMouseDrag();
    void HandleMouseUp();
    void StopTouchMove();
    engine::Vector3 GetInputPosition() const;

    void Update() override;

private:
    engine::Vector3 lastPoint_;
    bool pressed_ = false;
};

}  // namespace Parvand::Game2
