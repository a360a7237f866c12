#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::StickBridge {

// Drives the chicken's animator through its four triggers; the animator is replaced with each skin.
class SBridge_PlayerAnimation : public engine::Component {
public:
    static constexpr const char* kIdle = "trigIdle";
    static constexpr const char* kRun = "trigRun";
    static constexpr const char* kJump = "trigJump";
    static constexpr const char* kDie = "trigDie";

    engine::Ref<engine::Animator> animator;

    void SetAnimator(engine::Animator* value) { animator = value; }
    void TriggerIdle() { SetTrigger(kIdle); }
    void TriggerRun() { SetTrigger(kRun); }
    void TriggerJump() { SetTrigger(kJump); }
    void TriggerDie() { SetTrigger(kDie); }
    void SetTrigger(const std::string& trigger) {
        lastTrigger_ = trigger;
        if (animator) animator->SetTrigger(trigger);
    }
    // The trigger set last (what the chicken is doing).
    const std::string& LastTrigger() const { return lastTrigger_; }

private:
    std::string lastTrigger_ = kIdle;
};

}  // namespace Quillo::Minigame::StickBridge
