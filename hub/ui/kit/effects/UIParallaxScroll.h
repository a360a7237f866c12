#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class RawImage;
class ScrollRect;
}  // namespace engine

// Shifts a background picture up and down with a scroll view's content.
class UIParallaxScroll : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RawImage> parallaxBackground;
    float parallaxSpeed = 0.005f;
    bool invertDirection = false;
    float _initialUvY = 0.0f;

    void Start() override;
    void OnDestroy() override;

private:
    void OnScroll();
    engine::UiEvent<engine::Vector2>::Id listener_ = 0;
};
