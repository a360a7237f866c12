#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class ParticalBall;
class SpriteController;

// The ball: a tap sets its speed to the right and up, its colour and fire follow the combo reward, and a
// lost run breaks it into flying pieces.
class BallController : public engine::Component {
public:
    static constexpr float kSavePositionEvery = 5.0f;

    std::vector<engine::Ref<engine::SceneObject>> piecesBall;
    float jumpForce = 15.0f;
    float gravityScale = 4.0f;
    float moveSpeed = 4.0f;
    engine::Ref<engine::SceneObject> shield;
    engine::Ref<engine::SceneObject> life;
    engine::Ref<ParticalBall> particalBall;
    std::vector<engine::Ref<engine::SceneObject>> piecesInstance;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::Ref<SpriteController> setColorComponent;
    engine::Ref<engine::Rigidbody2D> rb;
    float timer = 0.0f;
    engine::Vector3 savePosition;

    // The colour for a combo reward.
    static engine::Color ColorForReward(int scoreReward);
    // The fire's particle lifetime for a combo reward; 0 below 3 (no fire).
    static float FireLifetimeForReward(int scoreReward);

    void Start() override;
    void Update() override;

    void StartGame();
    void Jump();
    void Continue();
    void ClearDataBall();
    void UpdateColorBall();
    void UpdateFXCombo();
    void DisableTrail();
    void SetColor();
    engine::Color CurrentColor() const;
    bool IsBroken() const;

private:
    void Break();
    void MakeDynamic();
};

}  // namespace FlappyDunk::SamoLD
