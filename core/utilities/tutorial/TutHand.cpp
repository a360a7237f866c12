/*
 * Turns the point objects into positions in Start, measures the path and starts an endless linear
 * tween on the hand; OnDisable kills that tween.
 */
#include "core/utilities/tutorial/TutHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

void TutHand::Start() {
    // Positions already in paths take precedence over the point objects.
    if (paths.empty())
        for (const auto& point : listTransPoint)
            if (point) paths.push_back(point->transform()->position());
    if (!transHands || paths.empty()) return;
    engine::Transform* hand = transHands->transform();
    float length = 0.0f;
    engine::Vector3 from = hand->position();
    // The first leg runs from the hand's current position, so it counts towards the length.
    for (const auto& p : paths) {
        length += (p - from).magnitude();
        from = p;
    }
    // A path of 1000 units takes 2 seconds; a path without length still gets a small positive
    // duration.
    float duration = length > 0.0f ? length / kSpeed : 0.01f;
    tween = engine::Tween::Path([hand] { return hand->position(); },
                                [hand](const engine::Vector3& v) { hand->setPosition(v); }, paths, duration,
                                engine::PathType::Linear, 10);
    tween.SetTarget(transHands.get())
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .SetLoops(-1, engine::LoopType::Restart);
}

void TutHand::OnDisable() {
    tween.Kill();
}
