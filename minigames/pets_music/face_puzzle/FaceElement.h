#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Minigame::KirPA {

// One part of a face (an eye, the nose, the mouth): a tap moves it on through its stages (drop, then a
// sideways swing, then a pulse, as the difficulty allows) and the tap after the last stage pins it.
class FaceElement : public engine::Component {
public:
    enum class Stage { IDLE = 0, DROP = 1, STRAFE = 2, SCALE = 3 };

    Stage currentStage = Stage::IDLE;
    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::SpriteRef originSprite;
    engine::SpriteRef altSprite;
    engine::Vector3 startPoint, currentPoint, targetPoint;
    float speed = 0.0f;
    bool loop = false;
    float sidePos = 0.0f;
    engine::Vector3 homePosition;  // where the part belongs on the face
    engine::Ref<engine::Collider2D> targetCol;
    engine::Event<> OnPin;

    bool activated() const { return activated_; }
    void SetStatus(bool active) { activated_ = active; }
    void Init();
    void Activate();
    void ProcessStage();
    void Pin();
    void SwapTarget();
    void SwitchSprite();
    void Update() override;

private:
    bool activated_ = false;
    bool showingAlt_ = false;
};

}  // namespace Minigame::KirPA
