#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioClip;
class Camera;
class Collider2D;
class Rigidbody2D;
class SceneObject;
struct Collision2D;
}  // namespace engine

namespace Flappy {

enum class FlappyYAxisTravelState { GoingUp = 0, GoingDown = 1 };

// The bird: flies right, jumps on each tap, scores through a gap and dies on a pipe or the floor; after a
// death the restart button starts the run over.
class FlappyScript : public engine::Component {
public:
    std::string FlyAudioClip = "FlappyFly";
    std::string DeathAudioClip = "FlappyDeath";
    std::string ScoredAudioClip = "FlappyScored";
    std::string GetReadySprite = "Flappy_GetReady";
    float RotateUpSpeed = 1.0f;
    float RotateDownSpeed = 1.0f;
    engine::Ref<engine::SceneObject> IntroGUI;
    engine::Ref<engine::SceneObject> DeathGUI;
    engine::Ref<engine::Collider2D> restartButtonGameCollider;
    float VelocityPerJump = 3.0f;
    float XSpeed = 1.0f;
    FlappyYAxisTravelState flappyYAxisTravelState = FlappyYAxisTravelState::GoingDown;
    engine::Vector3 birdRotation;
    // The camera the restart button is seen through (the scene's own; the master scene has one too).
    engine::Ref<engine::Camera> gameCamera;
    // Reloads the scene for a restart; the scene builder sets it (the scene list's reload when run from
    // the hub).
    std::function<void()> reloadScene;
    // Whether the hub runs the scene: there Escape is the app's back button, which goes home; on its own
    // the scene quits the app. The scene builder sets it.
    std::function<bool()> isHosted;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void MoveBirdOnXAxis();
    void BoostOnYAxis();
    bool WasTouchedOrClicked() const;
    void FixFlappyRotation();
    void FlappyDies();

private:
    engine::Rigidbody2D* Body() const;
    void PlayClip(const std::string& clip);
    bool RestartTouched() const;
};

}  // namespace Flappy
