/*
 * Shrinks its object once, at Awake, when 17:9 over the screen's height/width is below 1:
 * 1080x2400 gives 0.85.
 */
#include "core/utilities/screen/ScaleNguocFruit.h"

#include "core/utilities/screen/ScaleFollowScreen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

void ScaleNguocFruit::Awake() {
    float r = ScaleFollowScreen::Ratio(engine().screen().width, engine().screen().height, 17.0f / 9.0f);
    if (r < 1.0f) transform()->setLocalScale(transform()->localScale() * r);
}
