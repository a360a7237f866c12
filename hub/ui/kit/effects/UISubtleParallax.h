#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class RawImage;
class ScrollRect;
}  // namespace engine

// Moves a picture behind a scroll view so that scrolling end to end moves it by the content's hidden
// length, measured in picture lengths.
class UISubtleParallax : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RawImage> targetRawImage;
    bool isVerticalScroll = true;
    float scrollSpeedMultiplier = 1.0f;
    bool invertDirection = false;
    engine::Rect _baseUvRect;

    void Start() override;
    void OnDestroy() override;
    // The texture offset for scrolling from one end to the other.
    float Range() const;

private:
    void Apply(engine::Vector2 normalized);
    engine::UiEvent<engine::Vector2>::Id listener_ = 0;
};
