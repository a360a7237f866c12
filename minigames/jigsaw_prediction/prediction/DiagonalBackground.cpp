/*
 * Tiles a picture over the screen once, on the first enable that finds an image, then slides its
 * uvRect every frame at a speed independent of frame rate.
 */
#include "minigames/jigsaw_prediction/prediction/DiagonalBackground.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace Minigame::Prediction {

void DiagonalBackground::OnEnable() {
    if (sized_ || !rawImage) return;
    sized_ = true;
    engine::Vector2 texture = rawImage->textureSize;
    if (texture.x <= 0 || texture.y <= 0) texture = {256, 256};
    const engine::Screen& screen = engine().screen();
    engine::Rect uv = rawImage->uvRect;
    // A 1024-pixel-wide screen with a 256-pixel texture and scaleImage 1 gives a width of 4, so
    // four tiles.
    rawImage->uvRect = engine::Rect(uv.x, uv.y, static_cast<float>(screen.width) / texture.x * scaleImage,
                                    static_cast<float>(screen.height) / texture.y * scaleImage);
}

void DiagonalBackground::Update() {
    if (!rawImage) return;
    float dt = engine().time().deltaTime;
    // A whole tile of offset looks the same as none, so wrapping at 1 is unseen and keeps the
    // value small.
    uvOffset.x = std::fmod(uvOffset.x + scrollSpeed.x * dt, 1.0f);
    uvOffset.y = std::fmod(uvOffset.y + scrollSpeed.y * dt, 1.0f);
    engine::Rect uv = rawImage->uvRect;
    rawImage->uvRect = engine::Rect(uvOffset.x, uvOffset.y, uv.width, uv.height);
}

}  // namespace Minigame::Prediction
