#pragma once

#include <string>
#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class TriggerEvent;

// Base of the map's pick-ups: its trigger's enter and exit reach EnterTrigger and ExitTrigger.
class ItemCollectable : public engine::Component {
public:
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;

    void Start() override;
    void OnDestroy() override;
    virtual void Initialize(PlatformLevelManager* manager);
    virtual void EnterTrigger(engine::Collider2D* other) = 0;
    virtual void ExitTrigger(engine::Collider2D*) {}
};

// A buff lying in the map: the chicken picks it up, with its sound.
class ItemBuff : public ItemCollectable {
public:
    TypeBuff typeBuff = TypeBuff::BUBBLE_SHIELD;
    void EnterTrigger(engine::Collider2D* other) override;
};

// A jelly that bounces the chicken up (or down when hit from below).
class JellyBounce : public ItemCollectable {
public:
    float configJumpForce = 1.0f;
    engine::Transform* baseTransform = nullptr;
    int bounceCount = 0;
    void EnterTrigger(engine::Collider2D* other) override;
};

// A special item of a special theme: shown only when that theme is the special theme; breaking it adds one
// to the item's stock.
class Pumpkin : public ItemCollectable {
public:
    static constexpr float kPieceImpulse = 10.0f;
    static constexpr float kPieceTorque = 10.0f;

    TypeTheme typeTheme = TypeTheme::HALLOWEEN;
    TypeSpecialItem typeSpecialItem = TypeSpecialItem::PUMPKIN;
    engine::Ref<engine::SceneObject> visual;
    std::string fxAcquired;
    // A Halloween pumpkin's whole shell (the first) and the pieces it bursts into (the rest).
    std::vector<engine::Ref<engine::Collider2D>> arrCollider2D;
    std::vector<engine::Ref<engine::Rigidbody2D>> arrRb;
    bool isBroken = false;

    void Start() override;
    void Initialize(PlatformLevelManager* manager) override;
    void EnterTrigger(engine::Collider2D* other) override;

private:
    void Burst();
};

}  // namespace Quillo::Minigame::HoriEndless
