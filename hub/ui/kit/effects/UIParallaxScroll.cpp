/*
 * Scrolls a picture's texture with a scroll view. Start records the starting offset and
 * subscribes; each scroll event then recomputes the offset from that recorded value and the
 * content's position, so no error builds up between events.
 */
#include "hub/ui/kit/effects/UIParallaxScroll.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void UIParallaxScroll::Start() {
    if (!scrollRect || !parallaxBackground) {
        engine::Log::Warning("UIParallaxScroll on '" + gameObject()->name() +
                             "' needs a scroll view and a picture.");
        return;
    }
    _initialUvY = parallaxBackground->uvRect.y;
    listener_ = scrollRect->onValueChanged.AddListener([this](engine::Vector2) { OnScroll(); });
}

void UIParallaxScroll::OnDestroy() {
    // The id is still 0 when Start returned early, and then there is nothing to remove.
    if (engine::ScrollRect* s = scrollRect.get(); s && listener_) s->onValueChanged.RemoveListener(listener_);
}

void UIParallaxScroll::OnScroll() {
    engine::RawImage* image = parallaxBackground.get();
    engine::ScrollRect* s = scrollRect.get();
    if (!image || !s || !s->content) return;
    // At the default speed of 0.005, content at y = 200 gives a shift of 1.
    const float d = s->content->anchoredPosition().y * parallaxSpeed;
    image->uvRect.y = invertDirection ? _initialUvY - d : _initialUvY + d;
}
