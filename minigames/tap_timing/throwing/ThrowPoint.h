#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/throwing/IState.h"

namespace engine {
class Animator;
class Collider3D;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace MiniGame::ThrowingBall {

class JumpingBird;

// A ring of the contest. Closed it is solid and bounces balls; open its collider is a trigger that balls
// pass through for a point; clapping (entered only from open) a ball scores 3. Open and clapping last a
// drawn 2.5 to 4 s each; a closed ring settles 1.5 s after closing and then tells the computer throwers.
class ThrowPoint : public engine::Component {
public:
    static IState<ThrowPoint>& ThrowpointCloseState;
    static IState<ThrowPoint>& ThrowpointOpenState;
    static IState<ThrowPoint>& ThrowpointClapState;

    IState<ThrowPoint>* currentState = nullptr;
    engine::Ref<engine::Animator> animator;
    std::string currentAnimName;
    engine::Ref<JumpingBird> jumpingBird;
    engine::Ref<engine::Collider3D> throwZone;  // found on the ring's own object when not set
    float timer = 0.0f;
    float randomTime = 0.0f;
    bool isClose = false;
    int pointBonus = 1;
    engine::Ref<engine::ParticleSystem> rainbowEffect;
    // What shows the state without animations: the lid drawn across a closed ring, and the frame, whose
    // material (shared by all its bars) is tinted per state.
    engine::Ref<engine::SceneObject> lid;
    engine::Ref<engine::Renderer> frame;

    engine::Transform* TF() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ChangeState(IState<ThrowPoint>& state);
    void ResetClose();
    void ChangeAnim(const std::string& name);
    bool IsOpen() const;

private:
    bool closedOnce_ = false;
};

}  // namespace MiniGame::ThrowingBall
