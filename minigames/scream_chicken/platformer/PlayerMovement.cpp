/*
 * Turns taps or microphone volume into running and jumping. Update reads the input into
 * movementDirection, a value from 0 to 1, and handles jumps; FixedUpdate turns that value into
 * horizontal speed and refreshes isGrounded, which the next Update uses. LateUpdate copies the
 * state into the animator fields.
 */
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

#include <algorithm>
#include <cstdio>

#include "core/kits/MicrophoneInput.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Quillo::Minigame::HoriEndless {

void PlayerMovement::Start() {
    idleFactor = 0.0f;
}

// Answers the NeverSleep call of ToggleControlMode; it runs after tap control as well.
void PlayerMovement::OnDestroy() {
    if (microphoneInput) microphoneInput->SettingSleep();
}

bool PlayerMovement::PointerOverUi() const {
    return Pelican::Utilities::UIUlti::IsPointerOverUIObject();
}

void PlayerMovement::ToggleControlMode(bool isVoice) {
    controlledByVoice = isVoice;
    if (isVoice && microphoneInput) microphoneInput->NeverSleep();
}

void PlayerMovement::Update() {
    if (IsDead || !IsControllable) return;
    float dt = engine().time().deltaTime;
    if (controlledByVoice)
        CheckVoiceInput(dt);
    else
        CheckTapInput(dt);
    float vy = rb ? rb->velocity().y : 0.0f;
    // The ground circle can still overlap just after take-off, so a rising body is refused a
    // second jump.
    canJump = isGrounded && vy <= 0.01f;
    if (isAttemptingToJump) {
        if (jumpTimer > 0.0f && canJump) Jump();
        jumpTimer -= dt;
        if (jumpTimer <= 0.0f) isAttemptingToJump = false;
    }
}

void PlayerMovement::RequestJump() {
    if (isGrounded) {
        Jump();
        return;
    }
    // In the air the request is kept for Update to retry, and each new request restarts the timer.
    isAttemptingToJump = true;
    jumpTimer = jumpTimerSet;
}

void PlayerMovement::CheckVoiceInput(float dt) {
    float raw = microphoneInput ? microphoneInput->GetCurrentMicVolume() : 0.0f;
    // With the defaults, a raw volume of 0.2 gives v = 6 and n = 0.75, which passes the 0.5 jump
    // threshold; 0.1 gives 3 and 0.375, which only moves the chicken.
    float v = std::clamp(raw * 30.0f, minVoiceClamp, maxVoiceClamp);
    float span = maxVoiceClamp - minVoiceClamp;
    float n = span > 0.0f ? (v - minVoiceClamp) / span : 0.0f;
    if (txtVolume) {
        char line[48];
        std::snprintf(line, sizeof line, "%.2f %.2f", static_cast<double>(v), static_cast<double>(n));
        txtVolume->setText(line);
    }
    bool loud = (v - minVoiceClamp) >= voiceMoveThreshHold;
    // A rise in volume sets the direction at once; a steady or falling one leaves it to the
    // gradual change below.
    if (n > lastVolume) movementDirection = loud ? n : 0.0f;
    if (loud)
        movementDirection = std::min(1.0f, movementDirection + dt);
    else
        movementDirection = std::max(0.0f, movementDirection - dt * voiceDeacceleration);
    lastVolume = n;
    if (n >= voiceJumpThreshold) RequestJump();
}

void PlayerMovement::CheckTapInput(float dt) {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    bool overUi = PointerOverUi();
    bool held = input->GetMouseButton(0) && !overUi;
    if (held)
        movementDirection = std::min(1.0f, movementDirection + dt * acceleration);
    else
        movementDirection = std::max(0.0f, movementDirection - dt * deacceleration);
    if (input->GetMouseButtonDown(0) && !overUi) {
        if (OnMouseTap) OnMouseTap();
        movementDirection = 0.25f;
    }
    if (held) RequestJump();
    // Cuts the rise once per jump: 8 becomes 4 with the default 0.5. The min leaves a fall alone,
    // since -6 stays -6 and isn't slowed to -3.
    if (checkJumpMultiplier && !input->GetMouseButton(0) && rb) {
        checkJumpMultiplier = false;
        engine::Vector2 v = rb->velocity();
        rb->setVelocity({v.x, std::min(v.y, v.y * jumpHeightMultiplier)});
    }
}

void PlayerMovement::Jump() {
    if (!canJump || !rb) return;
    float force = jumpForce * jumpForceMultiplier;
    // The direction follows the shout, so it scales the height too: 0.75 turns a force of 10 into
    // 7.5.
    if (controlledByVoice) force *= movementDirection;
    rb->setVelocity({rb->velocity().x, force});
    jumpTimer = 0.0f;
    isAttemptingToJump = false;
    checkJumpMultiplier = true;
    canJump = false;
    ++jumpCount;
}

void PlayerMovement::FixedUpdate() {
    if (IsDead) return;
    // Only the horizontal part is replaced; the vertical speed stays with gravity and jumps.
    if (IsControllable && rb) rb->setVelocity({movementDirection * movementSpeed, rb->velocity().y});
    if (groundCheck) {
        engine::Vector3 c = groundCheck->position();
        isGrounded =
            engine::Physics2D::Get().OverlapCircle({c.x, c.y}, groundCheckRadius, whatIsGround) != nullptr;
    }
}

void PlayerMovement::LateUpdate() {
    animGrounded = isGrounded;
    animDead = IsDead;
    animRunning = rb && rb->velocity().x >= 0.1f;
}

void PlayerMovement::FreezeMovement() {
    movementDirection = 0.0f;
    if (!rb) return;
    rb->setVelocity({0, 0});
    rb->setBodyType(engine::RigidbodyType2D::Static);
}

void PlayerMovement::ResumeMovement() {
    movementDirection = 0.0f;
    if (!rb) return;
    // Dynamic again before the velocities are set, since FreezeMovement left the body static.
    rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0.0f);
}

// Sets the rise directly, without the ground check, the helicopter cap's multiplier or the jump
// count.
void PlayerMovement::BubbleJump(float direction, float configJumpForce) {
    if (rb) rb->setVelocity({rb->velocity().x, jumpForce * configJumpForce * direction});
}

}  // namespace Quillo::Minigame::HoriEndless
