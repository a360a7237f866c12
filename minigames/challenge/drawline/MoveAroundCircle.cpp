/*
 * Moves an object along two circles by advancing an angle and placing the object at its cosine and
 * sine. Start takes the radii from half the image widths and the opening angle from where the
 * object stands. OnUpdate then runs three phases, and each hand-over reads the angle afresh around
 * the next circle's centre. Start has to run first, since the radii and currentSpeed are 0 until
 * then.
 */
#include "minigames/challenge/drawline/MoveAroundCircle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Challenge::DrawLine {

void MoveAroundCircle::Start() {
    if (!circleImage1 || !circleImage2 || !movingObject) return;
    radius1 = circleImage1->rect().width * 0.5f;
    radius2 = circleImage2->rect().width * 0.5f;
    angle = AngleAround(circleImage1.get());
    phase = MovePhase::Phase_1;
    currentSpeed = speed1;
}

void MoveAroundCircle::Update() {
    OnUpdate(engine().time().deltaTime);
}

// atan2 gives radians from -pi to pi: an object straight above the centre reads about 1.57.
float MoveAroundCircle::AngleAround(const engine::RectTransform* circle) const {
    engine::Vector2 o = movingObject->anchoredPosition();
    engine::Vector2 c = circle->anchoredPosition();
    return std::atan2(o.y - c.y, o.x - c.x);
}

void MoveAroundCircle::Place(const engine::RectTransform* circle, float radius) {
    engine::Vector2 c = circle->anchoredPosition();
    movingObject->setAnchoredPosition({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
}

void MoveAroundCircle::OnUpdate(float dt) {
    if (!circleImage1 || !circleImage2 || !movingObject) return;
    switch (phase) {
        case MovePhase::Phase_1:
            angle = std::fmod(angle - currentSpeed * dt, 360.0f);
            Place(circleImage1.get(), radius1);
            if (angle < 1.5f) {
                phase = MovePhase::Phase_2;
                currentSpeed = speed2;
                angle = AngleAround(circleImage2.get());
            }
            break;
        case MovePhase::Phase_2:
            angle = std::fmod(angle + currentSpeed * dt, 360.0f);
            Place(circleImage2.get(), radius2);
            // A freshly read angle is at most pi, about 3.14, so the runner has to travel before
            // it passes 4.5: from 0 at speed 2.0 that takes 2.25 seconds.
            if (angle > 4.5f) {
                phase = MovePhase::Phase_3;
                currentSpeed = speed3;
                angle = AngleAround(circleImage1.get());
            }
            break;
        case MovePhase::Phase_3:
            angle = std::fmod(angle - currentSpeed * dt, 360.0f);
            Place(circleImage1.get(), radius1);
            break;
    }
}

}  // namespace Challenge::DrawLine
