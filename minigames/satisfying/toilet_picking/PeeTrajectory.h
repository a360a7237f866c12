#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::CrazyToilet {

// The stream: a row of dots along a throw arc from a start point. Each tap adds force (the stream reaches
// further, its dots closer in time); left alone the force decays back toward its minimum. The dots flow
// along the arc.
class PeeTrajectory : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::SceneObject> startPoint;
    engine::Vector2 direction{1, 0};
    float acceptForceUnder = 6.0f;  // inclusive force window in which the stream lands in the toilet
    float acceptForceAbove = 8.0f;
    float minForce = 4.0f;
    float maxForce = 40.0f;
    float forceIncreaseStep = 1.0f;
    float forceDecreaseStep = 1.0f;  // per second
    bool isDecrease = true;
    float minTimeStep = 0.15f;
    float maxTimeStep = 0.25f;
    int lineSegmentCount = 20;
    engine::Ref<engine::SceneObject> dotHolder;
    float peeScale = 0.5f;
    float distanceScaleStep = 0.05f;
    float stepDistance = 0.02f;
    float stepMultiplier = 1.0f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void IncreaseRangeOnTap();
    bool IsOnToilet() const;
    void ToggleTrajectory(bool isOn);
    void ToggleInfinite(bool isOn) { isInfinite_ = isOn; }
    void UpdateTrajectory(engine::Vector2 force, engine::Vector3 start);

    float CurrentForce() const { return currentForce_; }
    void SetCurrentForce(float force) { currentForce_ = force; }
    float TimeStep() const { return timeStep_; }
    const std::vector<engine::SceneObject*>& Dots() const { return listDot_; }

private:
    float TargetTimeStep() const;
    void CreateMissingDots();

    std::vector<engine::SceneObject*> listDot_;
    float currentForce_ = 4.0f;
    float timeStep_ = 0.25f;
    float teamStepDif_ = 0.1f;
    float trajectoryStep_ = 0.0f;
    bool isInfinite_ = false;
};

}  // namespace Quillo::Minigame::CrazyToilet
