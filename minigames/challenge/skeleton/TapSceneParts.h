#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine
class MissionCount;

namespace Challenge {

// Scene parts and rules the timing toys share.
struct TapSceneParts {
    // A short burst that plays on demand.
    static engine::ParticleSystem* Burst(engine::SceneObject* parent, const std::string& name,
                                         engine::Color color);
    // The counter under the in-game bar: the count, and "/ target" in a challenge.
    static MissionCount* Counter(engine::SceneObject* canvas, int numMin, int numMax);
    // A stop counts when the sweeping point lies within the tolerance of the target in the x-y plane;
    // exactly at the tolerance counts.
    static bool IsHit(engine::Vector3 sweeping, engine::Vector3 target, float tolerance);
    // Runs then after a wait (start it on the component that owns the step).
    static engine::Routine After(float seconds, std::function<void()> then);
    // The level win of free play, logged when the player leaves an endless game.
    static void LogLeaveFreePlay();
};

}  // namespace Challenge
