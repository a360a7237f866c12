/*
 * Scrolls a tiled image by moving its UV rectangle, sized once at the start from the screen.
 */
#include "hub/ui/kit/widgets/BackgroundScroll.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RawImage.h"

void BackgroundScroll::Start() {
    engine::RawImage* image = rawImage.get();
    if (!image) return;
    const engine::Vector2 tex = image->textureSize;
    // Without a known texture size there is no pixel scale to keep.
    if (tex.x <= 0.0f || tex.y <= 0.0f) return;
    const engine::Screen& screen = engine().screen();
    // A 1920 pixel wide screen and a 256 pixel texture give 7.5 repeats.
    image->uvRect.width = static_cast<float>(screen.width) / tex.x;
    image->uvRect.height = static_cast<float>(screen.height) / tex.y;
}

void BackgroundScroll::Update() {
    engine::RawImage* image = rawImage.get();
    if (!image) return;
    const float dt = engine().time().deltaTime;
    // Keeps the offset below one tile: 0.95 + 0.1 becomes 0.05. Negative speeds keep their sign.
    uvOffset.x = std::fmod(uvOffset.x + scrollSpeed.x * dt, 1.0f);
    uvOffset.y = std::fmod(uvOffset.y + scrollSpeed.y * dt, 1.0f);
    image->uvRect.x = uvOffset.x;
    image->uvRect.y = uvOffset.y;
}
