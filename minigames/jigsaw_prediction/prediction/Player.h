#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/prediction/PredictionTypes.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Minigame::Prediction {

// The bouncing-ball toy's ball: it swings at the top until a tap drops it, and every barrier hit changes
// the shown value; after a number of hits it bounces less and slows down, so it always comes to rest.
class Player : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> imagePlayer;
    float speed = 5.0f;
    int indexCustomMaterialBounce = 20;
    float valueCustomMaterialBounce = 0.018f;
    int indexCustomMaterialVelocity = 30;
    float valueCustomMaterialVelocity = 0.03f;
    int point = 0;
    int pointShow = 0;
    bool isColision = true;
    int lastIndex = -1;
    engine::Vector2 moveLeft{-0.5f, 0};
    engine::Vector2 moveRight{0.5f, 0};
    bool isMove = true;
    engine::Vector2 vectorMove{1, 0};

    void init(int startPoint, ModePoint mode, int bounceIndex, float bounceValue, int velocityIndex,
              float velocityValue, const std::string& pointStr);
    void ResetPhysicMaterial();
    // What one barrier hit does: the count, the material and the shown value.
    void CountBarrierHit();

    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void UpdateMaterial();
    void UpdateValue();
    bool dropped_ = false;
};

}  // namespace Minigame::Prediction
