/*
 * Switches a character's parts between rest and physics by flipping its bodies and colliders
 * together; a push has an effect only once the bodies have stopped being kinematic.
 */
#include "minigames/brainrot_voice/chicken_road/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"

void RagdollController::Awake() {
    for (auto& body : ragdollBodies)
        if (body) body->setIsKinematic(true);
    for (auto& collider : ragdollColliders)
        if (collider) collider->setEnabled(false);
}

void RagdollController::SetRagdollActive(bool active) {
    // The animator must stop first or it would keep posing the parts; passing false does not turn
    // it back on.
    if (active && animator) animator->setEnabled(false);
    for (auto& body : ragdollBodies)
        if (body) body->setIsKinematic(!active);
    for (auto& collider : ragdollColliders)
        if (collider) collider->setEnabled(active);
}

void RagdollController::AddForceToRagdoll(engine::Vector3 force) {
    for (auto& body : ragdollBodies)
        if (body) body->AddForce(force, engine::ForceMode::Impulse);
}
