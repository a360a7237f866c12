#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class DestructibleCollisionHandler;
struct Collision2D;
class HingeJoint2D;
class Rigidbody2D;
class SceneObject;
}  // namespace engine

// A balloon on a string: a ball through its trigger cuts the string and the balloon rises.
class HingeJointController : public engine::Component {
public:
    engine::Ref<engine::HingeJoint2D> hj;
    engine::Ref<engine::Rigidbody2D> balloonRB;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A kill zone: anything of the triggered layers that enters gets 100 damage.
class BoundaryDamage : public engine::Component {
public:
    int whatIsTriggered = ~0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

namespace Pelican::VintorSoccer {

// A gondola that trails its anchor on a turning wheel without turning itself.
class FerrisRotation : public engine::Component {
public:
    float rotSpeed = 5.0f;
    engine::Ref<engine::SceneObject> rotatedObject;
    engine::Ref<engine::SceneObject> target;

    void Update() override;
};

// A prop that comes loose from its parent when a ball hits it.
class UnattachOnCollide : public engine::Component {
public:
    bool isInit = false;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// A squash-and-stretch pulse of an object.
class Shaker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shakeObject;
    float baseScale = 0.1f;
    float offsetScale = 0.03f;
    float percentage = 1.0f;
    bool isShaking = false;

    void Update() override;
    void ToggleShaking(bool isToggle) { isShaking = isToggle; }
    void SetPercentage(float value) { percentage = value; }
};

// Spawn points of the match's two footballers; the last point of each list is never drawn.
class MultiPositionsSpawner : public engine::Component {
public:
    using Factory = std::function<engine::SceneObject*(engine::Vector3 at)>;
    std::vector<engine::Vector3> spawnPosPlayer;
    std::vector<engine::Vector3> spawnPosEnemy;
    Factory player;
    Factory enemy;

    engine::SceneObject* SpawnPlayer() { return Spawn(spawnPosPlayer, player); }
    engine::SceneObject* SpawnEnemy() { return Spawn(spawnPosEnemy, enemy); }

private:
    engine::SceneObject* Spawn(const std::vector<engine::Vector3>& points, const Factory& make);
};

}  // namespace Pelican::VintorSoccer

// Breaking sounds of rock and wooden pieces, played only while a campaign level is in play. Each listens
// to the destructible-sprite collision handler on its object, which hears the whole sprite and, once it has
// broken, every piece.
class BreakingPieceSound : public engine::Component {
public:
    int whatIsCollide = ~0;
    engine::Ref<engine::DestructibleCollisionHandler> cachedCollisionHandler;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void PlayBreak() = 0;

private:
    void OnPieceCollision(const engine::Collision2D& collision);
    uint64_t token_ = 0;
    bool listening_ = false;
};

class RockColliderSoundControoler : public BreakingPieceSound {
protected:
    void PlayBreak() override;
};

class WoodCollideSoundController : public BreakingPieceSound {
protected:
    void PlayBreak() override;
};
