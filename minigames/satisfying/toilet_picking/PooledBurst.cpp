/*
 * Runs the particle system on its own object and hands that object back to SimplePool, from Update
 * once the particles are dead, or straight from Play when there is no system to run.
 */
#include "minigames/satisfying/toilet_picking/PooledBurst.h"

#include "core/kits/SimplePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quillo::Minigame::ToiletPicking {

engine::ParticleSystem* PooledBurst::System() {
    if (!system_) system_ = GetComponent<engine::ParticleSystem>();
    return system_.get();
}

void PooledBurst::Play() {
    engine::ParticleSystem* fx = System();
    if (!fx) {
        SimplePool::Despawn(gameObject());
        return;
    }
    fx->Play();
    playing_ = true;
}

void PooledBurst::Update() {
    if (!playing_) return;
    engine::ParticleSystem* fx = System();
    if (fx && fx->IsAlive()) return;
    // Cleared first, so a later Update cannot despawn the object again.
    playing_ = false;
    SimplePool::Despawn(gameObject());
}

}  // namespace Quillo::Minigame::ToiletPicking
