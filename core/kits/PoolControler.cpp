#include "core/kits/PoolControler.h"

#include "core/kits/valdek/SimplePool.h"
#include "engine/scene/SceneObject.h"

void PoolControler::Awake() {
    MiniGame::ValdekJO::SimplePool::SetRoot(transform());
    ParticlePool::SetRoot(transform());
    for (const PoolAmount& p : Pool)
        MiniGame::ValdekJO::SimplePool::Preload(p.prefab, p.amount, transform(), p.collect);
    for (const ParticleAmount& p : Particle) {
        ParticlePool::Preload(p.prefab, p.amount, p.root ? p.root->transform() : transform());
        ParticlePool::Shortcut(p.particleType, p.prefab);
    }
}

void PoolControler::OnDisable() {
    // Collecting also releases and forgets every unit pool, so the listed ones have nothing left to release.
    MiniGame::ValdekJO::SimplePool::CollectAll();
    for (const ParticleAmount& p : Particle) ParticlePool::Release(p.particleType);
}
