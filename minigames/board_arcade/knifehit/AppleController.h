#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace KnifeHit::SamoLD {

// An apple in a board slot; a knife slices it into two halves that fly apart.
class AppleController : public engine::Component {
public:
    // Make the left and right halves under the parent.
    std::function<engine::SceneObject*(engine::Transform* parent)> halfLeft;
    std::function<engine::SceneObject*(engine::Transform* parent)> halfRight;
    float ejectForce = 500.0f;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace KnifeHit::SamoLD
