/*
 * Moves the eyes a fraction of the way towards a target each frame, the target being either the
 * clamped tool position or a random point near the rest position, chosen anew whenever the timer
 * runs out.
 */
#include "minigames/makeup/makeup/EyeAnim.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::MakeUpASMR {

engine::Vector2 EyeAnim::RandomTarget() {
    engine::Random& random = engine().random();
    return {v2Begin.x + random.Range(-kReachX, kReachX), v2Begin.y + random.Range(-kReachDown, kReachUp)};
}

void EyeAnim::Start() {
    // The rest position is taken once; taking it again later would let the eyes drift away from
    // their place.
    if (started_) return;
    started_ = true;
    engine::Vector3 p = transform()->position();
    v2Begin = {p.x, p.y};
    v2Follow = RandomTarget();
}

void EyeAnim::UpdateInGame() {
    // Makes sure the rest position is known even if the first update comes before the engine's
    // Start.
    Start();
    float dt = engine().time().deltaTime;
    timeRdType -= dt;
    if (timeRdType <= 0.0f) {
        timeRdType = engine().random().Range(0.5f, 3.0f);
        typeRandom = engine().random().Range(0, 3);
        v2Follow = RandomTarget();
    }
    engine::Vector3 p = transform()->position();
    engine::Vector2 target{p.x, p.y};
    float k = 0.0f;
    if (typeRandom != 0) {
        target = v2Follow;
        k = std::clamp(dt, 0.0f, 1.0f);
    } else if (toolFollow) {
        engine::Vector3 tool = toolFollow->position();
        target = {std::clamp(tool.x, v2Begin.x - kReachX, v2Begin.x + kReachX),
                  std::clamp(tool.y, v2Begin.y - kReachDown, v2Begin.y + kReachUp)};
        // Tool following closes the gap twice as fast as wandering: at dt = 0.02 it covers 4% of
        // it against 2%. The clamp prevents overshooting after a long frame.
        k = std::clamp(2.0f * dt, 0.0f, 1.0f);
    }
    transform()->setPosition({p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, 0.0f});
}

}  // namespace TobiRK::Minigame::MakeUpASMR
