/*
 * Draws a stream as a row of dots along a ballistic arc. Taps raise the force at once and
 * LateUpdate drains it while isDecrease is set; that force shapes the arc and sets the time gap
 * between dots. Update then places the dots, shifted by a growing phase so they seem to flow.
 * Start seeds the force and gap that the rest relies on.
 */
#include "minigames/satisfying/toilet_picking/PeeTrajectory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quillo::Minigame::CrazyToilet {

void PeeTrajectory::Start() {
    isInfinite_ = false;
    currentForce_ = minForce;
    timeStep_ = maxTimeStep;
    teamStepDif_ = maxTimeStep - minTimeStep;
    CreateMissingDots();
}

// Runs every frame, so raising lineSegmentCount adds dots later. The list never shrinks;
// UpdateTrajectory hides the surplus.
void PeeTrajectory::CreateMissingDots() {
    engine::SceneObject* holder = dotHolder ? dotHolder.get() : gameObject();
    while (static_cast<int>(listDot_.size()) < lineSegmentCount) {
        engine::SceneObject* dot =
            holder->CreateChild(std::string("Dot").append(std::to_string(listDot_.size())));
        dot->transform()->setPosition(transform()->position());
        auto* r = dot->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load("PeeStream_Drop");
        r->sortingOrder = 15;
        listDot_.push_back(dot);
    }
}

float PeeTrajectory::TargetTimeStep() const {
    float span = maxForce - minForce;
    // With no force range the division below would fail, so the gap stays at maxTimeStep.
    // Otherwise it runs linearly from maxTimeStep at minForce to minTimeStep at maxForce.
    if (span <= 0.0f) return maxTimeStep;
    return maxTimeStep - teamStepDif_ * (currentForce_ - minForce) / span;
}

void PeeTrajectory::IncreaseRangeOnTap() {
    currentForce_ = std::min(currentForce_ + forceIncreaseStep, maxForce);
    timeStep_ = TargetTimeStep();
}

// Judged by force alone, with both limits included; the dots' positions play no part.
bool PeeTrajectory::IsOnToilet() const {
    return currentForce_ >= acceptForceUnder && currentForce_ <= acceptForceAbove;
}

void PeeTrajectory::ToggleTrajectory(bool isOn) {
    if (dotHolder) dotHolder->SetActive(isOn);
}

void PeeTrajectory::Update() {
    CreateMissingDots();
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Normalizing leaves currentForce_ as the launch speed; a zero direction falls back to
    // pointing right.
    engine::Vector2 dir =
        length > 0.0f ? engine::Vector2{direction.x / length, direction.y / length} : engine::Vector2{1, 0};
    engine::Vector3 start = startPoint ? startPoint->transform()->position() : transform()->position();
    UpdateTrajectory({dir.x * currentForce_, dir.y * currentForce_}, start);
}

void PeeTrajectory::LateUpdate() {
    if (!isDecrease) return;
    float dt = engine().time().deltaTime;
    currentForce_ = std::max(minForce, currentForce_ - forceDecreaseStep * dt);
    // Eases toward the target gap, where a tap snaps to it. A 0.02 s frame covers 0.2 of the
    // difference, and the clamp prevents overshoot beyond 0.1 s.
    timeStep_ += (TargetTimeStep() - timeStep_) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
}

void PeeTrajectory::UpdateTrajectory(engine::Vector2 force, engine::Vector3 start) {
    trajectoryStep_ += stepDistance * stepMultiplier * engine().time().deltaTime;
    // After one full gap each dot has reached the next one's starting place, so restarting the
    // phase keeps the flow looking continuous.
    if (trajectoryStep_ > timeStep_ && !isInfinite_) trajectoryStep_ = 0.0f;
    engine::Vector2 g2 = engine::Physics2D::Get().gravity();
    float g = std::sqrt(g2.x * g2.x + g2.y * g2.y);
    float a = std::atan2(force.y, force.x);
    float f = std::sqrt(force.x * force.x + force.y * force.y);
    float t = trajectoryStep_;
    for (size_t i = 0; i < listDot_.size(); ++i) {
        engine::SceneObject* dot = listDot_[i];
        if (static_cast<int>(i) >= lineSegmentCount) {
            dot->SetActive(false);
            continue;
        }
        dot->SetActive(true);
        // For a level force of 7 with gravity 10, t = 0.5 puts the dot 3.5 right and 1.25 below
        // the start.
        dot->transform()->setPosition(
            {start.x + std::cos(a) * f * t, start.y + std::sin(a) * f * t - 0.5f * g * t * t, 0.0f});
        float s = peeScale - distanceScaleStep * static_cast<float>(i);
        dot->transform()->setLocalScale({s, s, s});
        t += timeStep_;
    }
}

}  // namespace Quillo::Minigame::CrazyToilet
