#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Collider3D;
class Rigidbody;
}  // namespace engine

// The loose parts of a character: kinematic and without colliders until activated, then thrown about by
// physics.
class RagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollBodies;
    std::vector<engine::Ref<engine::Collider3D>> ragdollColliders;

    void Awake() override;
    void SetRagdollActive(bool active);
    void ActivateRagdoll() { SetRagdollActive(true); }
    void AddForceToRagdoll(engine::Vector3 force);
};
