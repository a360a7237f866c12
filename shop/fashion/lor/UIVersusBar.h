#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Pelican::LeftOrRight {

// The duel's shared bar: the fill is the player's share. Pushes of `offset` by either side share one
// cool-down of `duration`.
class UIVersusBar : public engine::Component {
public:
    engine::Image* imgPlayerFill = nullptr;
    engine::RectTransform* iconParent = nullptr;
    engine::Transform* iconLeft = nullptr;
    engine::Transform* iconRight = nullptr;
    float duration = 0.5f;
    float offset = 0.05f;
    float normalSize = 1.0f;
    float biggerSize = 1.3f;

    // +1 pushes towards the player, -1 towards the opponent. Answers -1 or 1 when the bar reached an end
    // (the duel is over), 0 otherwise or when the push came within the cool-down.
    int UpdateVersusBar(int side);
    // Animates the bar to a value.
    void UpdateVersusBar(float percent);
    // Sets the bar at once (no animation, no cool-down).
    void SetValue(float percent);
    float Value() const;
    // The value clamped to [0.2, 0.8].
    float GetFillAmount() const;
    // -1 at exactly 0, 1 at exactly 1, else 0.
    int GetResult() const;

private:
    double timer_ = 0.0;
};

}  // namespace Pelican::LeftOrRight
