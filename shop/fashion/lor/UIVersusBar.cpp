/*
 * Moves a fill between 0 and 1 by timed pushes from two sides and tells the caller when an end is
 * passed. The fill image itself holds the value, so a read during a tween gives the animated
 * amount and not the target.
 */
#include "shop/fashion/lor/UIVersusBar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::LeftOrRight {

int UIVersusBar::UpdateVersusBar(int side) {
    double now = engine().time().time;
    // A refused push does not restart the cool-down.
    if (now - timer_ < duration) return 0;
    timer_ = now;
    float v = Value();
    if (v == 0.0f) return -1;
    if (v == 1.0f) return 1;
    float next = v + offset * static_cast<float>(side);
    UpdateVersusBar(next);
    // Tested before clamping: 0.98 plus 0.05 is 1.03 and answers 1 at once, while the fill is
    // still moving.
    if (next < 0.0f) return -1;
    if (next > 1.0f) return 1;
    return 0;
}

void UIVersusBar::UpdateVersusBar(float percent) {
    float target = std::clamp(percent, 0.0f, 1.0f);
    if (imgPlayerFill) engine::Tweens::DOFillAmount(imgPlayerFill, target, duration);
    if (iconRight) engine::Tweens::DOScale(iconRight, percent <= 0.5f ? biggerSize : normalSize, duration);
    if (iconLeft) engine::Tweens::DOScale(iconLeft, percent > 0.5f ? biggerSize : normalSize, duration);
    if (iconParent && imgPlayerFill) {
        float width = imgPlayerFill->rectTransform()->rect().width;
        // Keeps the icons at the edge of the fill: a width of 400 at 0.55 gives 220.
        engine::Tweens::DOAnchorPosX(iconParent, width * target, duration);
    }
}

void UIVersusBar::SetValue(float percent) {
    if (imgPlayerFill) imgPlayerFill->setFillAmount(percent);
}

float UIVersusBar::Value() const {
    return imgPlayerFill ? imgPlayerFill->fillAmount() : 0.5f;
}

float UIVersusBar::GetFillAmount() const {
    return std::clamp(Value(), 0.2f, 0.8f);
}

int UIVersusBar::GetResult() const {
    float v = Value();
    if (v == 0.0f) return -1;
    if (v == 1.0f) return 1;
    return 0;
}

}  // namespace Pelican::LeftOrRight
