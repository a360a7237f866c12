#pragma once

#include "core/kits/valdek/GameUnit.h"
#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/tap_timing/core/EventManager.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The launch velocity that carries a body from `from` to `aim` in `seconds`, rising `arcHeight` on the way
// under gravity g: along the ground at |aim − from| / T, up at (H + ½|g|T²) / T.
engine::Vector3 BallisticVelocity(engine::Vector3 from, engine::Vector3 aim, float seconds, float arcHeight,
                                  engine::Vector3 gravity);

// A ball or fruit of the wave games: a pooled unit that goes back to its pool 5 s after it came out.
class Fruit : public MiniGame::ValdekJO::GameUnit {
public:
    float timer = 0.0f;
    static constexpr float kLifetime = 5.0f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace MiniGame::HorseRacing

// A launcher of the wave games: on a shot addressed to it (index 0 reaches every launcher) it plays its
// attack, waits `fireTime` and fires a pooled ball at its aim point. A new shot cancels one not yet fired.
class ProjectileLauncher : public engine::Component {
public:
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<engine::SceneObject> projectile;
    MiniGame::ValdekJO::PoolType fruitType = MiniGame::ValdekJO::PoolType::Apple;
    float duration = 2.0f;
    float arcHeight = 2.0f;
    int index = 0;
    engine::Ref<engine::Animator> animator;
    engine::RoutineHandle fireRoutine;
    float fireTime = 0.35f;
    engine::Ref<engine::ParticleSystem> smokeCannon;
    bool isCannon = true;
    // The part that winds up over an attack and springs back at the shot, standing in for the "Attack"
    // animation; optional, and never the start point's parent, so the shot leaves from where it should.
    engine::Ref<engine::SceneObject> attackBody;

    void OnEnable() override;
    void OnDisable() override;
    void LaunchWithPhysics(int index, MiniGame::ValdekJO::PoolType fruitToShoot);
    engine::Routine Fire(int index, MiniGame::ValdekJO::PoolType fruitToShoot);
    // The zigzag shot of the last projectile: after the attack it weaves from the start point to 4 units
    // beyond the aim point, one unit to either side, through six waypoints half a second apart.
    void FireZick();
    engine::Routine FireZigzag();
    static constexpr float kZigzagAttack = 0.35f;
    static constexpr int kZigzagPoints = 6;
    static constexpr float kZigzagLeg = 0.5f;

private:
    void WindUp(float seconds);

    MiniGame::HorseRacing::RaceEvent<int, MiniGame::ValdekJO::PoolType>::Token token_ = 0;
    engine::SequenceHandle windUp_;
    bool attackRestKnown_ = false;
    engine::Vector3 attackRest_;
};
