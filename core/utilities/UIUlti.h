#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Pelican::Utilities {

class UIUlti {
public:
    // The default pointer over a UI element, else the first touch's finger over one.
    static bool IsPointerOverUIObject();
    // Resizes around the pivot: the pivot point stays where it was.
    static void SetSize(engine::RectTransform* rectTransform, engine::Vector2 newSize);
};

}  // namespace Pelican::Utilities
