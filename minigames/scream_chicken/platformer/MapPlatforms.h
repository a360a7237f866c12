#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class CollideEvent;
class PlatformLevelManager;
class TriggerEvent;

// Base of the map's moving and hiding platforms: keeps the level manager and the chicken's collider.
class SC_Platform : public engine::Component {
public:
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;

    virtual void Initialize(PlatformLevelManager* manager);
};

// A falling bridge piece: the first touch shakes it for 0.5 s and then drops it; a revive puts it back.
class TrapBridge : public engine::Component {
public:
    engine::Ref<engine::SceneObject> visual;
    engine::Ref<CollideEvent> collideEvent;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isCollided = false;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;
    engine::Vector3 defaultPos;

    void Start() override;
    void OnDestroy() override;
    void Initialize(PlatformLevelManager* manager);
    void Recover();

private:
    void OnCollide(const engine::Collision2D& collision);
    engine::TweenHandle shake_;
    engine::TweenHandle drop_;
};

enum class TypePlatform : int {
    OTHER = 0,
    MUSHROOMBIG = 1,
    MUSHROOMMED = 2,
    MUSHROOMSMALL = 3,
    PLATBIG = 4,
    PLATMED = 5,
    PLATSMALL = 6
};

// A piece of ground: the theme's look for its size and the point the chicken revives at; a revive here
// restores the trap bridges ahead of it.
class ScreamChickenPlatform : public engine::Component {
public:
    engine::Ref<engine::Collider2D> collider2D;
    bool isBridgesAhead = false;
    std::vector<engine::Ref<TrapBridge>> bridges;
    engine::Transform* revivePos = nullptr;
    engine::Ref<engine::SpriteRenderer> platformRenderer;
    TypePlatform typePlatform = TypePlatform::OTHER;
    engine::Ref<PlatformLevelManager> levelManager;

    void Init();
    engine::Vector3 GetRevivePos() const;
    void Recover();
};

// A platform that carries the chicken to a target and back, after the chicken first enters its zone.
class MovingPlatform : public SC_Platform {
public:
    // The wake of the moving body: particles that run while it travels, on the water surface, turned the
    // way it moves.
    engine::Ref<engine::ParticleSystem> fxWaveParticles;
    engine::Ref<engine::SceneObject> fxWaveMoving;
    engine::Ref<CollideEvent> collideEvent;
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Transform* target = nullptr;
    float timeTravel = 5.0f;
    float ySurface = 0.0f;
    engine::Vector3 defaultPos;
    float lastX = 0.0f;
    bool isStarted = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Initialize(PlatformLevelManager* manager) override;
    // Plays or stops the wake particles.
    void ToggleWaveMoving(bool isOn);

private:
    void StartLoop();
    engine::SequenceHandle sequence_;
};

// See-through while the chicken is inside its zone.
class HiddenPlatform : public SC_Platform {
public:
    engine::Ref<TriggerEvent> triggerEvent;
    std::vector<engine::Ref<engine::SpriteRenderer>> arrSprites;

    void Start() override;

private:
    void SetAlpha(float alpha);
};

// The floor the life buoy gives: the chicken swims on it instead of sinking.
class WaterSwimPlatform : public engine::Component {
public:
    engine::Ref<engine::Collider2D> collider2D;
    engine::Ref<CollideEvent> collideEvent;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> layers;
    std::vector<std::vector<std::string>> waterLayers;

    void Start() override;
    void OnDestroy() override;
    void Initialize(PlatformLevelManager* manager);
    void Toggle(bool isOn);
};

// Riding: a chicken landing on top becomes a child of the moving body; leaving detaches it.
void RideOnCollision(const engine::Collision2D& c, engine::Collider2D* player, engine::Transform* body,
                     float surfaceY, bool entering);

}  // namespace Quillo::Minigame::HoriEndless
