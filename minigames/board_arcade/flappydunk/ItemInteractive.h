#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace FlappyDunk::SamoLD {

class ObjectPool;

// A heart on the course: three make a spare life.
class ItemInteractive : public engine::Component {
public:
    engine::Ref<ObjectPool> objectPool;
    // Plays the heart burst where the heart was; unset does nothing.
    std::function<void(engine::Vector3)> playBurst;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace FlappyDunk::SamoLD
