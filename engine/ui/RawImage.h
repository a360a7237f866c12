#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in a rectangle; uvRect picks the part of the texture shown (shifting it scrolls the
// picture).
class RawImage : public Graphic {
public:
    std::string textureName;
    Vector2 textureSize{0, 0};  // pixels; 0 when unknown
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize() override;
};

}  // namespace engine
