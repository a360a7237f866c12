/*
 * Drives the bird through the run's three states. Update reads input and acts on the static
 * GameStateManager::GameState: the first tap goes from Intro to Playing, later taps boost the
 * bird, and in Dead a tap counts only on the restart button. FixedUpdate handles the tilt and the
 * fall limit, while the trigger and collision callbacks raise the score or call FlappyDies. The
 * state is static and outlives the scene, so Awake puts it back to Intro.
 */
#include "minigames/makeup/flappy/FlappyScript.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/flappy/GameStateManager.h"
#include "minigames/makeup/flappy/ScoreManagerScript.h"

namespace Flappy {

engine::Rigidbody2D* FlappyScript::Body() const {
    return GetComponent<engine::Rigidbody2D>();
}

void FlappyScript::PlayClip(const std::string& clip) {
    if (auto* source = GetComponent<engine::AudioSource>())
        source->PlayOneShot(engine::AudioClipLibrary::Of(engine()).Get(clip));
}

void FlappyScript::Awake() {
    // A scene (re)load starts at the intro with the bird held still.
    GameStateManager::GameState = GameState::Intro;
    if (IntroGUI) IntroGUI->SetActive(true);
    if (DeathGUI) DeathGUI->SetActive(false);
}

// Space counts on release, the mouse on press and a touch when it ends. Only the first touch is
// looked at.
bool FlappyScript::WasTouchedOrClicked() const {
    const engine::Input& input = engine::Input::Of(engine());
    if (input.GetKeyUp(engine::KeyCode::Space) || input.GetMouseButtonDown(0)) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Ended;
}

// Takes the screen point of an ended touch, or else of a mouse press, turns it into a world point
// and tests it against the button's collider. Space does not restart, as it has no position.
bool FlappyScript::RestartTouched() const {
    if (!restartButtonGameCollider) return false;
    const engine::Input& input = engine::Input::Of(engine());
    engine::Vector2 screen;
    if (input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Ended)
        screen = input.GetTouch(0).position;
    else if (input.GetMouseButtonDown(0))
        screen = {input.mousePosition().x, input.mousePosition().y};
    else
        return false;
    engine::Camera* camera = gameCamera ? gameCamera.get() : engine::Camera::main(engine());
    if (!camera) return false;
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return restartButtonGameCollider->OverlapPoint({world.x, world.y});
}

void FlappyScript::Update() {
    // An unset isHosted counts as running alone, so Escape then quits.
    if (engine::Input::Of(engine()).GetKeyDown(engine::KeyCode::Escape) && !(isHosted && isHosted())) {
        engine().Quit();
        return;
    }
    switch (GameStateManager::GameState) {
        case GameState::Intro:
            MoveBirdOnXAxis();
            if (WasTouchedOrClicked()) {
                // The bird hangs still over the intro; the first tap hands it to gravity.
                if (engine::Rigidbody2D* body = Body()) body->setGravityScale(1.0f);
                BoostOnYAxis();
                GameStateManager::GameState = GameState::Playing;
                if (IntroGUI) IntroGUI->SetActive(false);
                // The score is cleared on the first tap rather than on death, so the last result
                // stays readable on the death screen.
                ScoreManagerScript::Score = 0;
            }
            break;
        case GameState::Playing:
            MoveBirdOnXAxis();
            if (WasTouchedOrClicked()) BoostOnYAxis();
            break;
        case GameState::Dead:
            if (RestartTouched()) {
                // The state leaves Dead before the reload, so the bird's Update does not ask for a
                // second one.
                GameStateManager::GameState = GameState::Intro;
                if (reloadScene)
                    reloadScene();
                else
                    engine::Log::Error("The flappy scene has no way to reload itself.");
            }
            break;
    }
}

// Only Intro is skipped: after a death the bird still tilts and its fall is still limited.
void FlappyScript::FixedUpdate() {
    if (GameStateManager::GameState == GameState::Intro) return;
    FixFlappyRotation();
    engine::Rigidbody2D* body = Body();
    if (body && body->velocity().y < -1.0f) {
        // The fall is slowed: an upward force of mass x 5500 x step, but never more than brings the fall
        // back to 1 unit a second (the full force in one step would throw a falling bird upwards, so it
        // would hover and never reach the floor).
        float dt = engine().time().deltaTime;
        if (dt > 0.0f) {
            float force = body->mass() * 5500.0f * dt;
            // Both values are forces, so the limit divides the missing speed by the step. With
            // mass 1, a step of 0.02 and a speed of -3, the force is 110 and the limit 100; 100 is
            // applied and brings the speed to -1. At -5 the limit is 200, so the full 110 applies
            // and gives -2.8, gravity aside.
            float limit = body->mass() * (-1.0f - body->velocity().y) / dt;
            body->AddForce({0.0f, std::min(force, limit)});
        }
    }
}

// Forward travel goes through the transform, which is why BoostOnYAxis can leave the body's x
// velocity at 0.
void FlappyScript::MoveBirdOnXAxis() {
    engine::Vector3 p = transform()->position();
    p.x += engine().time().deltaTime * XSpeed;
    transform()->setPosition(p);
}

void FlappyScript::BoostOnYAxis() {
    // Setting the velocity, rather than adding to it, makes each jump equally strong whether the
    // bird was falling or climbing.
    if (engine::Rigidbody2D* body = Body()) body->setVelocity({0.0f, VelocityPerJump});
    PlayClip(FlyAudioClip);
}

// The tilt changes by a fixed angle per physics step, not per second: at the default speeds 6
// degrees up or 3 down. A full dive from 45 to -90 therefore takes 45 steps. A speed of exactly 0
// counts as falling.
void FlappyScript::FixFlappyRotation() {
    engine::Rigidbody2D* body = Body();
    if (body && body->velocity().y > 0.0f) {
        flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
        birdRotation.z += 6.0f * RotateUpSpeed;
    } else {
        flappyYAxisTravelState = FlappyYAxisTravelState::GoingDown;
        birdRotation.z -= 3.0f * RotateDownSpeed;
    }
    birdRotation.z = std::clamp(birdRotation.z, -90.0f, 45.0f);
    transform()->setEulerAngles(birdRotation);
}

void FlappyScript::OnTriggerEnter2D(engine::Collider2D* other) {
    // Outside Playing nothing scores or kills, so touching further pipes after death does not
    // replay the death sound.
    if (GameStateManager::GameState != GameState::Playing || !other) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag == "Pipeblank") {
        PlayClip(ScoredAudioClip);
        ScoreManagerScript::Score += 1;
    } else if (tag == "Pipe") {
        FlappyDies();
    }
}

void FlappyScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (GameStateManager::GameState != GameState::Playing || !collision.gameObject) return;
    if (collision.gameObject->tag() == "Floor") FlappyDies();
}

void FlappyScript::FlappyDies() {
    // Leaving Playing also stops the forward travel, since Update moves the bird only in Intro and
    // Playing.
    GameStateManager::GameState = GameState::Dead;
    if (DeathGUI) DeathGUI->SetActive(true);
    PlayClip(DeathAudioClip);
}

}  // namespace Flappy
