/*
 * Moves the road and the camera when the manager calls them during a run, and clears passed
 * obstacles by trigger.
 */
#include "minigames/brainrot_voice/doremi3d/RunnerMovers3D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/doremi_kit/SquareMover.h"

void MapMove3D::UpdateInGame(float dt) {
    transform()->Translate({0, 0, -speedMove * dt});
}

void CameraFollow3D::UpdateInGame(float dt) {
    if (!isFollow || !target) return;
    engine::Vector3 p = transform()->position();
    engine::Vector3 goal{p.x, p.y, target->transform()->position().z - distance};
    // At 60 frames a second t is 0.05, closing 5% of the gap; the clamp prevents overshoot on
    // frames longer than a third of a second.
    float t = std::clamp(dt * 3.0f, 0.0f, 1.0f);
    transform()->setPosition(p + (goal - p) * t);
}

void DestroyBox3D::OnTriggerEnter(engine::Collider3D* other) {
    TobiRK::Minigame::DoReMi::DestroyPassedHolder(other);
}
