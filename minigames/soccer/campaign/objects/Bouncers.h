#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Pelican::VintorSoccer {

// A springy platform that squashes when a ball, an enemy or a wooden prop lands on it; the bounce itself
// comes from its "Bounce" tag.
class BouncyPlatform : public engine::Component {
public:
    bool isBouncy = true;
    engine::Ref<engine::SpriteRenderer> origin;
    engine::Ref<engine::SpriteRenderer> visual;
    engine::SequenceHandle bounceTween;
    bool isInit = false;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    bool IsSquashing() const { return bounceTween.IsActive() && bounceTween.IsPlaying(); }
};

}  // namespace Pelican::VintorSoccer

// A body that bounces off "Bounce" objects at a fixed speed, stopping what it hit.
class BounceController : public engine::Component {
public:
    float bounceForce = 5.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector3 lastVelo;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
