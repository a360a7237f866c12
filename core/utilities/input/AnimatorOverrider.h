/*
 * Declares a component that holds a reference to an animator and offers setters that pass through
 * it.
 */
#pragma once

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
// A forward declaration is enough here; the full type is needed where the setters call into it.
class Animator;
}

namespace Quillo::StickSurvival {

// Passes controller swaps and parameters straight to an animator.
class AnimatorOverrider : public engine::Component {
public:
    engine::Ref<engine::Animator> playerAnim;
    // Null when no animator is set, so the caller must check it.
    engine::Animator* PlayerAnim() const { return playerAnim.get(); }

    void SetAnimators(engine::AnimatorControllerRef controller);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
};

}  // namespace Quillo::StickSurvival
