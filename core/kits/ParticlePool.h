#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

enum class ParticleType : uint8_t {
    Hit = 0,
    Buff,
    Charge,
    GainCoin,
    WoodHit,
    ApplSplash,
    ExplodeEgg,
    ExplodePinaple,
    MetalSpark,
    PopTileEffect,
    HeartBoom = 10,
};

// Rings of particle-system instances per particle template (a template path), played in turn; a ring grows
// by one when the instance at the cursor is still playing.
class ParticlePool {
public:
    static constexpr int kDefaultPoolSize = 10;

    struct Pool {
        engine::Ref<engine::SceneObject> m_sRoot;
        std::vector<engine::Ref<engine::ParticleSystem>> inactive;  // every instance, playing or not
        std::string prefab;
        int index = 0;
    };

    static void Init(const std::string& prefab, int qty, engine::Transform* parent);
    static void Preload(const std::string& prefab, int qty, engine::Transform* parent) {
        Init(prefab, qty, parent);
    }
    static engine::ParticleSystem* Play(const std::string& prefab, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Transform* parent = nullptr);
    static engine::ParticleSystem* Play(ParticleType type, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Transform* parent = nullptr);
    static void Shortcut(ParticleType type, const std::string& prefab);
    static void Release(const std::string& prefab);
    static void Release(ParticleType type);
    // Destroys a particle object; a pooled template's instances go with their pool.
    static void Release(engine::ParticleSystem* system);

    static const Pool* GetPool(const std::string& prefab);
    static engine::Transform* Root();
    // The holder the pools sit under when the scene has a pool controller.
    static void SetRoot(engine::Transform* root);

private:
    static engine::ParticleSystem* Create(Pool& pool);
    static std::map<std::string, Pool>& Pools();
    static std::map<ParticleType, std::string>& Shortcuts();
};
