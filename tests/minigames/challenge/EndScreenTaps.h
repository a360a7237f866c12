#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/challenge/skeleton/EndScreenTapGuard.h"

namespace challengetest {

// Waits, as a player does, until the end screen holding `target` lets its buttons take taps; runUntil runs
// frames until its condition holds or its time runs out. A target on no guarded screen needs no wait.
inline void WaitForEndScreenButtons(
    engine::SceneObject* target, const std::function<bool(const std::function<bool()>&, double)>& runUntil) {
    for (engine::Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) {
        auto* guard = t->gameObject()->GetComponent<Challenge::EndScreenTapGuard>();
        if (!guard || !guard->isActiveAndEnabled()) continue;
        engine::Ref<Challenge::EndScreenTapGuard> keep(guard);
        EXPECT_TRUE(runUntil([keep] { return !keep || !keep->IsGuarding(); }, 2.0));
        return;
    }
}

}  // namespace challengetest
