#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class TweenAnimation;
}  // namespace engine

namespace Pelican::UI {

// The swinging power bar of the older win screens: the handle's place picks a multiplier, the middle
// fifth paying most.
class ForceBar : public engine::Component {
public:
    engine::Ref<engine::TweenAnimation> handleAnimation;
    engine::Ref<engine::RectTransform> handle;
    float MaxPosition = 500.0f;
    float MinPosition = 0.0f;
    std::array<int, 5> values{2, 4, 6, 4, 2};

    // The multiplier under the handle; the far end (and a bar without a handle or a range) counts as the
    // last fifth.
    int GetValue() const;
    void StopRunning();
};

}  // namespace Pelican::UI
