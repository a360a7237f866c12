/*
 * Enlarges the object once, in Awake, on screens narrower than 16:9 portrait.
 */
#include "core/utilities/screen/ScaleFollowScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

float ScaleFollowScreen::Ratio(int width, int height, float reference) {
    if (width <= 0 || height <= 0) return 1.0f;
    return reference / (static_cast<float>(height) / static_cast<float>(width));
}

void ScaleFollowScreen::Awake() {
    float r = Ratio(engine().screen().width, engine().screen().height, 16.0f / 9.0f);
    if (r >= 1.0f) {
        numScreen = 1.0f;
        return;
    }
    // At 1080 by 2160 the ratio is 1.778 / 2, or 0.889, so the scale grows by 1.125.
    numScreen = r;
    transform()->setLocalScale(transform()->localScale() / r);
}
