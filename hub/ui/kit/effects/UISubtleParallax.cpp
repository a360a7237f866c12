/*
 * Keeps a picture's texture rectangle in step with a scroll view. Start stores the rectangle as a
 * base, applies the current position at once and then subscribes, so the picture is right before
 * the first scroll. Apply adds a share of Range to that base, and Range is measured again on each
 * call, so a resized content or picture counts from the next event on.
 */
#include "hub/ui/kit/effects/UISubtleParallax.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void UISubtleParallax::Start() {
    if (!scrollRect || !targetRawImage) {
        engine::Log::Warning("UISubtleParallax on '" + gameObject()->name() +
                             "' needs a scroll view and a picture.");
        return;
    }
    _baseUvRect = targetRawImage->uvRect;
    Apply(scrollRect->normalizedPosition());
    listener_ = scrollRect->onValueChanged.AddListener([this](engine::Vector2 v) { Apply(v); });
}

void UISubtleParallax::OnDestroy() {
    if (engine::ScrollRect* s = scrollRect.get(); s && listener_) s->onValueChanged.RemoveListener(listener_);
}

float UISubtleParallax::Range() const {
    engine::ScrollRect* s = scrollRect.get();
    engine::RawImage* image = targetRawImage.get();
    if (!s || !image || !s->content) return 0.0f;
    // Without a viewport, the scroll view's own rectangle serves as the visible area.
    engine::RectTransform* view =
        s->viewport ? s->viewport.get() : s->gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* imageRect = image->rectTransform();
    if (!view || !imageRect) return 0.0f;
    const engine::Rect content = s->content->rect();
    const engine::Rect viewRect = view->rect();
    const engine::Rect pic = imageRect->rect();
    const float imageLength = isVerticalScroll ? pic.height : pic.width;
    if (imageLength <= 0.0f) return 0.0f;
    // Content 3000 long in a view of 1000 hides 2000; with a picture 500 long the range is 4.
    // Content shorter than the view gives 0 rather than a negative range.
    const float hidden = isVerticalScroll ? content.height - viewRect.height : content.width - viewRect.width;
    return std::max(hidden, 0.0f) / imageLength;
}

void UISubtleParallax::Apply(engine::Vector2 normalized) {
    engine::RawImage* image = targetRawImage.get();
    if (!image) return;
    // Flipped for vertical scrolling, so a normalized y of 1 means no offset and 0 means the full
    // range.
    const float t = isVerticalScroll ? 1.0f - normalized.y : normalized.x;
    float offset = scrollSpeedMultiplier * Range() * t;
    if (invertDirection) offset = -offset;
    engine::Rect r = _baseUvRect;
    if (isVerticalScroll)
        r.y += offset;
    else
        r.x += offset;
    image->uvRect = r;
}
