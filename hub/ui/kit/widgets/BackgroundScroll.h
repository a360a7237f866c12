#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RawImage;
}

// An endlessly scrolling tiled picture: one texel per screen pixel, drifting by its speed.
class BackgroundScroll : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Vector2 scrollSpeed{0.1f, 0.1f};  // texture widths / heights per second
    engine::Vector2 uvOffset{0, 0};

    void Start() override;
    void Update() override;
};
