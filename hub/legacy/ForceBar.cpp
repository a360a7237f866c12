/*
 * Reads the handle's x as one of five equal buckets, and can pause its tween.
 */
#include "hub/legacy/ForceBar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::UI {

int ForceBar::GetValue() const {
    const int last = static_cast<int>(values.size()) - 1;
    float range = (MaxPosition - MinPosition) / static_cast<float>(values.size());
    if (!handle || !(range > 0.0f)) return values[static_cast<size_t>(last)];
    // With a range of 500 a bucket is 100 wide: x 250 gives bucket 2, paying 6, while x 500 gives
    // 5, clamped to 4.
    int bucket = static_cast<int>(std::floor(handle->anchoredPosition().x / range));
    return values[static_cast<size_t>(std::clamp(bucket, 0, last))];
}

void ForceBar::StopRunning() {
    if (handleAnimation) handleAnimation->DOPause();
}

}  // namespace Pelican::UI
