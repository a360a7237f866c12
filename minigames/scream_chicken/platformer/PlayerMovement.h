#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MicrophoneInput;
namespace engine {
class Collider2D;
class Rigidbody2D;
class Text;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

// The chicken's mover. Tap control: holding the pointer (off the UI) drives it right and jumps; a new press
// starts at a quarter of full speed and an early release halves the rise. Voice control: the microphone
// level drives it and a loud enough shout jumps, higher the louder. A jump asked for in the air waits
// jumpTimerSet seconds for the ground.
class PlayerMovement : public engine::Component {
public:
    engine::Ref<engine::Text> txtVolume;
    bool controlledByVoice = false;
    std::string animator;  // the worn skin's animator
    engine::Ref<engine::Collider2D> naturalCollider;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<MicrophoneInput> microphoneInput;
    float minVoiceClamp = 0.0f;
    float maxVoiceClamp = 8.0f;
    float voiceDeacceleration = 1.0f;
    float voiceJumpThreshold = 0.5f;
    float voiceMoveThreshHold = 0.3f;
    float movementSpeed = 5.0f;
    float acceleration = 1.0f;
    float deacceleration = 1.0f;
    engine::Transform* groundCheck = nullptr;
    float groundCheckRadius = 0.5f;
    int whatIsGround = 0;
    float jumpForce = 10.0f;
    float jumpHeightMultiplier = 0.5f;
    float jumpTimerSet = 0.1f;
    float movementDirection = 0.0f;
    float jumpTimer = 0.0f;
    bool isGrounded = false;
    bool checkJumpMultiplier = false;
    bool canJump = false;
    bool isAttemptingToJump = false;
    bool IsDead = false;
    bool IsControllable = false;
    std::function<void()> OnMouseTap;
    float jumpForceMultiplier = 1.0f;
    float lastVolume = 0.0f;
    // Animator parameters as the skin's animator would read them.
    bool animGrounded = false, animRunning = false, animDead = false;
    float idleFactor = 0.0f;
    // Counts jumps carried out (the tests' view of the jump state).
    int jumpCount = 0;

    bool ControlledByVoice() const { return controlledByVoice; }
    engine::Collider2D* NaturalCollider() const { return naturalCollider.get(); }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ToggleControlMode(bool isVoice);
    void ToggleControllable(bool isOn) { IsControllable = isOn; }
    void FreezeMovement();
    void ResumeMovement();
    void BubbleJump(float direction, float configJumpForce);
    void ToggleSwimIdle(bool isOn) { idleFactor = isOn ? 1.0f : 0.0f; }
    void SetAnimator(const std::string& controller) { animator = controller; }
    void Jump();

private:
    void CheckVoiceInput(float dt);
    void CheckTapInput(float dt);
    void RequestJump();
    bool PointerOverUi() const;
};

}  // namespace Quillo::Minigame::HoriEndless
