#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

// Marks an object made by SimplePool with the template it came from.
class PoolMember : public engine::Component {
public:
    std::string myPool;
};

// Pools of objects per template (a template path of the engine's template registry). Spawned objects carry
// a PoolMember and are parked under the master scene's storage object when despawned. Objects destroyed
// meanwhile (with their scene) are skipped, never handed out again.
class SimplePool {
public:
    static constexpr int kDefaultPoolSize = 3;

    struct Pool {
        int nextId = 1;
        std::deque<engine::Ref<engine::SceneObject>> inactive;
        std::string prefab;
    };

    static void Init(const std::string& prefab, int qty = kDefaultPoolSize);
    static std::vector<engine::SceneObject*> Preload(const std::string& prefab, int qty);
    static engine::SceneObject* Spawn(const std::string& prefab, engine::Vector3 position,
                                      engine::Quaternion rotation, bool isActive = true);
    static engine::SceneObject* Spawn(const std::string& prefab, bool isActive = true);
    template <typename T>
    static T* Spawn(const std::string& prefab, engine::Vector3 position, engine::Quaternion rotation,
                    bool isActive = true) {
        engine::SceneObject* o = Spawn(prefab, position, rotation, isActive);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* Spawn(const std::string& prefab, bool isActive = true) {
        return Spawn<T>(prefab, engine::Vector3(), engine::Quaternion::identity(), isActive);
    }
    static void Despawn(engine::SceneObject* object);
    static int GetStackCount(const std::string& prefab);
    static void ClearPool();
    static void ClearAllPoolType(const std::string& prefab);

private:
    static std::unique_ptr<std::map<std::string, Pool>>& Pools();
    static engine::Transform* Storage();
    static engine::SceneObject* Create(Pool& pool, engine::Vector3 position, engine::Quaternion rotation);
};
