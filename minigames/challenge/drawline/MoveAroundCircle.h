#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Challenge::DrawLine {

enum class MovePhase { Phase_1 = 0, Phase_2 = 1, Phase_3 = 2 };

// A decorative runner on the two-circle outline: down the first circle, once around the second, then around
// the first for ever. Positions are anchored positions in the circles' common parent.
class MoveAroundCircle : public engine::Component {
public:
    engine::Ref<engine::RectTransform> circleImage1;
    engine::Ref<engine::RectTransform> circleImage2;
    engine::Ref<engine::RectTransform> movingObject;
    float radius1 = 0;
    float radius2 = 0;
    float speed1 = 1.5f;
    float speed2 = 2.0f;
    float speed3 = 1.5f;
    float currentSpeed = 0;
    float angle = 0;  // radians
    MovePhase phase = MovePhase::Phase_1;

    void Setup(float) {}
    void Start() override;
    void Update() override;
    void OnUpdate(float dt);

private:
    float AngleAround(const engine::RectTransform* circle) const;
    void Place(const engine::RectTransform* circle, float radius);
};

}  // namespace Challenge::DrawLine
