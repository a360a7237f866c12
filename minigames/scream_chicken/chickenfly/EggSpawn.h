#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}

// The egg that pops out when the chicken lands: the farther the flight, the bigger the egg.
class EggSpawn : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rgEgg;

    // Grows the egg to (flier depth + 4) / 40 x 3 in 0.2 s and throws it up and back.
    void SpawnEgg(float flierDepth);
    // The scale the egg grows to for a flight that ended at this depth.
    static float ScaleFor(float flierDepth) { return (flierDepth + 4.0f) / 40.0f * 3.0f; }
};
