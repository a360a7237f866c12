#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace FlappyDunk::SamoLD {

// A template the pool makes instances of; instances carry the template's name.
struct PoolTemplate {
    std::string name;
    std::function<engine::SceneObject*(engine::Transform* parent)> make;
};
using Prefab = std::shared_ptr<const PoolTemplate>;

// Idle instances of the course's pieces, hearts and effects, by template in the order the templates were
// first filled.
class ObjectPool : public engine::Component {
public:
    std::vector<std::pair<Prefab, std::deque<engine::Ref<engine::SceneObject>>>> prefabPools;

    // Makes poolSize idle instances of the template under the pool.
    void InitializePool(const Prefab& objectPrefab, int poolSize);
    // An active instance: an idle one when there is one, else a new one.
    engine::SceneObject* GetObjectFromPool(const Prefab& objectPrefab);
    // Deactivates the object and queues it under the first template its name contains; an object of no
    // template is destroyed. An object already idle is left as it is.
    void ReturnObjectToPool(engine::SceneObject* obj);
    // Idle instances of the template.
    int IdleCount(const Prefab& objectPrefab) const;

private:
    engine::SceneObject* Make(const Prefab& objectPrefab);
    std::deque<engine::Ref<engine::SceneObject>>* QueueOf(const Prefab& objectPrefab);
};

}  // namespace FlappyDunk::SamoLD
