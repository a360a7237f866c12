/*
 * Update compares the watched object's position with that of the last frame. A move slides the bar
 * in and refills the countdown; once that drops below zero the bar slides out. isInBack is true
 * while the bar is in, which keeps the tween from restarting every frame.
 */
#include "core/utilities/movers/ScrollBarMove.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

void ScrollBarMove::Init() {
    // Sets the baseline, so the starting position is not taken for a move.
    if (pointCheckMove) previousPosition = pointCheckMove->transform()->position();
}

void ScrollBarMove::SlideTo(float x) {
    engine::SceneObject* bar = pointMove.get();
    // Ends a slide still running, so that two tweens do not both write x.
    engine::Tween::KillTarget(bar);
    engine::Transform* t = bar->transform();
    engine::Tween::To(
        bar, [t] { return t->localPosition().x; },
        [t](float v) {
            engine::Vector3 p = t->localPosition();
            p.x = v;
            t->setLocalPosition(p);
        },
        x, 0.5f);
}

void ScrollBarMove::MoveCenter() {
    if (isInBack || !pointMove) return;
    isInBack = true;
    SlideTo(kShownX);
}

void ScrollBarMove::MoveBack() {
    if (!isInBack || !pointMove) return;
    isInBack = false;
    SlideTo(kHiddenX);
}

void ScrollBarMove::Update() {
    if (!pointMove || !pointCheckMove) return;
    timeCheckBack -= engine().time().deltaTime;
    engine::Vector3 now = pointCheckMove->transform()->position();
    if ((now - previousPosition).magnitude() > 0.001f) {
        MoveCenter();
        timeCheckBack = 1.0f;
    } else if (timeCheckBack < 0.0f) {
        MoveBack();
    }
    previousPosition = now;
}
