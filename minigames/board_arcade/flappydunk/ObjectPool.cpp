/*
 * Keeps deactivated objects in one queue for each template, so that they are reused instead of
 * made anew. Taking pops from the front, returning pushes to the back, and an object in use is in
 * no queue. The only link from an object back to its template is its name, so a renamed instance
 * may not find its queue again.
 */
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace FlappyDunk::SamoLD {

// Templates are told apart by pointer, not by name; a template that was never filled gives
// nullptr.
std::deque<engine::Ref<engine::SceneObject>>* ObjectPool::QueueOf(const Prefab& objectPrefab) {
    for (auto& [prefab, queue] : prefabPools)
        if (prefab == objectPrefab) return &queue;
    return nullptr;
}

engine::SceneObject* ObjectPool::Make(const Prefab& objectPrefab) {
    if (!objectPrefab || !objectPrefab->make) {
        engine::Log::Error("FlappyDunk: a pool template without a maker.");
        return nullptr;
    }
    engine::SceneObject* obj = objectPrefab->make(transform());
    // ReturnObjectToPool looks for the template's name inside this one, so the suffix does no
    // harm.
    if (obj) obj->setName(objectPrefab->name + "(Clone)");
    return obj;
}

void ObjectPool::InitializePool(const Prefab& objectPrefab, int poolSize) {
    if (!objectPrefab) return;
    if (!QueueOf(objectPrefab))
        prefabPools.emplace_back(objectPrefab, std::deque<engine::Ref<engine::SceneObject>>{});
    for (int i = 0; i < poolSize; ++i) {
        engine::SceneObject* obj = Make(objectPrefab);
        // A template that fails once ends the filling; the instances made so far stay queued.
        if (!obj) return;
        obj->SetActive(false);
        QueueOf(objectPrefab)->emplace_back(obj);
    }
}

engine::SceneObject* ObjectPool::GetObjectFromPool(const Prefab& objectPrefab) {
    if (auto* queue = QueueOf(objectPrefab)) {
        while (!queue->empty()) {
            engine::Ref<engine::SceneObject> idle = queue->front();
            queue->pop_front();
            // An instance destroyed while idle leaves an empty reference, which is dropped before
            // the next one is tried.
            if (engine::SceneObject* obj = idle.get()) {
                obj->SetActive(true);
                return obj;
            }
        }
    }
    // Reached with an empty queue or none at all, so the pool grows on demand.
    return Make(objectPrefab);
}

void ObjectPool::ReturnObjectToPool(engine::SceneObject* obj) {
    if (!obj) return;
    // Returned twice (a ring passed and its piece recycled in one step): queued once.
    if (!obj->activeSelf()) return;
    // Deactivating comes first, so the piece's own OnDisable reset is done before it can be handed
    // out again.
    obj->SetActive(false);
    for (auto& [prefab, queue] : prefabPools) {
        if (obj->name().find(prefab->name) != std::string::npos) {
            queue.emplace_back(obj);
            return;
        }
    }
    engine().Destroy(obj);
}

int ObjectPool::IdleCount(const Prefab& objectPrefab) const {
    for (const auto& [prefab, queue] : prefabPools)
        if (prefab == objectPrefab) return static_cast<int>(queue.size());
    return 0;
}

}  // namespace FlappyDunk::SamoLD
