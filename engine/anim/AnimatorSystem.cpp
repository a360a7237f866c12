/*
 * Advances registered animators: FixedStep serves AnimatePhysics mode, Update the other two. Both
 * skip empty slots and animators that are not active and enabled.
 */
#include "engine/anim/detail/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimatorSystem::Add(Animator* animator) {
    for (auto& a : animators_)
        if (a.get() == animator) return;
    animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    // Emptying the slot instead of erasing it keeps indices valid for a pass still running.
    for (auto& a : animators_)
        if (a.get() == animator) a.reset();
}

void AnimatorSystem::FixedStep(Engine&, float fixedDt) {
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled() && a->updateMode == AnimatorUpdateMode::AnimatePhysics)
            a->Advance(fixedDt);
    }
}

void AnimatorSystem::Update(Engine&, float dt, float unscaledDt) {
    // Walk by index: events may enable or disable animators during the pass.
    for (size_t i = 0; i < animators_.size(); ++i) {
        // Fetched by index each time, since an Add during Advance can reallocate the vector; the
        // newcomer is reached in this same pass.
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        if (a->updateMode == AnimatorUpdateMode::Normal) a->Advance(dt);
        if (a->updateMode == AnimatorUpdateMode::UnscaledTime) a->Advance(unscaledDt);
    }
    // Slots are erased only here, after the walk.
    animators_.erase(
        std::remove_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return !a; }),
        animators_.end());
}

}  // namespace engine
