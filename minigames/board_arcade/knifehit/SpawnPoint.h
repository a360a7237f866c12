#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace KnifeHit::SamoLD {

// Where the knives wait below the board; a press on the lower three quarters of the screen throws.
class SpawnPoint : public engine::Component {
public:
    float moveDuration = 0.1f;
    float yOffset = 5.0f;
    engine::Ref<engine::SceneObject> currentKnife;
    // Makes a knife under the parent (the knife template); unset: no knife can be made.
    std::function<engine::SceneObject*(engine::Transform* parent)> knifePrefab;
    bool isReady = false;
    int fireSpeed = 70;

    void Update() override;

    void Initialization();
    void SpawnKnifeAtPosition(engine::Vector3 position, bool moveToTarget);
    void FireKnife();
    void DestroyKnifeCurrent();
};

}  // namespace KnifeHit::SamoLD
