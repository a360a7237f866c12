/*
 * Turns the ball's farthest x distance from the start into the fill of an image, measured against
 * a length that Init has to set first.
 */
#include "minigames/brainrot_voice/doremi/UIBarFill.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace TobiRK::Minigame::DoReMi {

void UIBarFill::Init(engine::SceneObject* finish) {
    endPoint = finish;
    maxXReached = 0.0f;
    // With the start at x = 0 and the finish at 41 the length is 40, so a ball at 20 fills half
    // the bar.
    if (finish && startPoint)
        totalDistanceX =
            std::fabs(finish->transform()->position().x - startPoint->transform()->position().x) - 1.0f;
}

void UIBarFill::Update() {
    if (!endPoint || !ballTransform || !startPoint || !uiImageBar) return;
    float d = std::fabs(ballTransform->transform()->position().x - startPoint->transform()->position().x);
    maxXReached = std::max(maxXReached, d);
    // A finish at or behind the start counts as reached.
    uiImageBar->setFillAmount(totalDistanceX > 0.0f ? maxXReached / totalDistanceX : 1.0f);
}

}  // namespace TobiRK::Minigame::DoReMi
