#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CapsuleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace KnifeHit::SamoLD {

// One knife: thrown, stuck in the board, or knocked away by a knife already stuck.
class KnifeController : public engine::Component {
public:
    static constexpr const char* kTag = "Knife";
    // A knife that flies above this height is gone.
    static constexpr float kTopLimit = 20.0f;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    engine::Ref<engine::SpriteRenderer> SR;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace KnifeHit::SamoLD
