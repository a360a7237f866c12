/*
 * Shrinks its object once, at Awake, and publishes the factor in numScreen: 1080x2400 gives 0.8,
 * while 16:9 or wider gives 1.
 */
#include "core/utilities/screen/ScaleNguocScreen.h"

#include "core/utilities/screen/ScaleFollowScreen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

void ScaleNguocScreen::Awake() {
    float r = ScaleFollowScreen::Ratio(engine().screen().width, engine().screen().height, 16.0f / 9.0f);
    if (r >= 1.0f) {
        numScreen = 1.0f;
        return;
    }
    numScreen = r;
    transform()->setLocalScale(transform()->localScale() * r);
}
