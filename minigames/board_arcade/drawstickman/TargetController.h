#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace DrawStickMan::SamoLD {

// A thing to steal: a drag that ends over it grabs it, and it travels home with the hand.
class TargetController : public engine::Component {
public:
    static constexpr const char* kTag = "Target";
    // A target is held (shared by all targets).
    static inline bool isTarget = false;

    // The rope's colour and the hand's sprite while holding.
    engine::Color targetMaterial{1.0f, 0.8f, 0.2f, 1.0f};
    std::string targetSprite = "HandHolding_Round";
    engine::Color originalMaterial;
    std::string originalSprite;
    engine::Ref<engine::SceneObject> handCollider;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Update() override;
    void OnDestroy() override;

private:
    bool remembered_ = false;
};

}  // namespace DrawStickMan::SamoLD
