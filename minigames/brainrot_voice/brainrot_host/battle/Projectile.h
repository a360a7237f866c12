#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

namespace engine {
class Collider2D;
class Image;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::BrainRot::Battle {

// A shot of the player: flies up and hurts the first enemy it meets.
class Projectile : public engine::Component {
public:
    float speed = 10.0f;
    float damage = 10.0f;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool spent_ = false;
};

}  // namespace TobiRK::Minigame::BrainRot::Battle
