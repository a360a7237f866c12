#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A drop shadow drawn under the graphic of its object, offset by effectDistance.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

}  // namespace engine
