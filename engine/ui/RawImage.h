#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

namespace device {
class CameraTexture;
}

// A texture drawn in a rectangle; uvRect picks the part of the texture shown (shifting it scrolls the
// picture).
class RawImage : public Graphic {
public:
    std::string textureName;
    Vector2 textureSize{0, 0};  // pixels; 0 when unknown
    Rect uvRect{0, 0, 1, 1};
    // A live camera image shown instead of the named texture while it lives.
    std::weak_ptr<const device::CameraTexture> liveTexture;

    void SetNativeSize() override;
};

}  // namespace engine
