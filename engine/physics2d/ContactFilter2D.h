#pragma once

#include <limits>

#include "engine/physics2d/LayerMask.h"

namespace engine {

// Which colliders a collider overlap query accepts.
struct ContactFilter2D {
    bool useTriggers = false;  // false: trigger colliders are left out
    bool useLayerMask = false;
    LayerMask layerMask = ~0;
    bool useDepth = false;  // keeps colliders whose object's z lies in [minDepth, maxDepth]
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();

    // Accepts everything, triggers included.
    static ContactFilter2D NoFilter() {
        ContactFilter2D f;
        f.useTriggers = true;
        return f;
    }
    ContactFilter2D& SetLayerMask(LayerMask mask) {
        useLayerMask = true;
        layerMask = mask;
        return *this;
    }
    ContactFilter2D& SetDepth(float minZ, float maxZ) {
        useDepth = true;
        minDepth = minZ;
        maxDepth = maxZ;
        return *this;
    }
};

}  // namespace engine
