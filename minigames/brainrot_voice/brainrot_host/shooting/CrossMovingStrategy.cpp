/*
 * Moves the target at constant speed between the two ends of a diagonal, which ResetPosition draws
 * afresh and Moving then follows.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/CrossMovingStrategy.h"

#include "engine/core/Engine.h"

namespace Minigame::ValdekJO::BrainrotShooting {

void CrossMovingStrategy::ResetPosition() {
    const bool cd = engine().random().Range(0, 2) == 1;
    startPoint = cd ? pointC : pointA;
    endPoint = cd ? pointD : pointB;
    Put(startPoint);
    targetPoint = endPoint;
}

void CrossMovingStrategy::Moving() {
    engine::Vector3 p = Pos();
    engine::Vector3 d = targetPoint - p;
    const float dist = d.magnitude();
    const float step = speed * Dt();
    // Landing exactly on the end when it is within one step prevents overshoot, and also avoids
    // dividing by a zero distance.
    Put(dist <= step ? targetPoint : p + d * (step / dist));
    if ((targetPoint - Pos()).magnitude() < 0.01f)
        targetPoint = (targetPoint - endPoint).sqrMagnitude() < 1e-10f ? startPoint : endPoint;
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
