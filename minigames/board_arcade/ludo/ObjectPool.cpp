/*
 * Keeps ready-made scene objects in one queue per key, so an effect is switched on and off rather
 * than built for each use. Objects leave from the front of a queue and rejoin at the back, while a
 * second list per key remembers what was made, so that ReturnAllToPool can find the ones still
 * out.
 */
#include "minigames/board_arcade/ludo/ObjectPool.h"

#include "engine/scene/SceneObject.h"

namespace Ludo::SamoLD {

void ObjectPool::InitializePool(const std::string& key, const Maker& objectTemplate, int size) {
    if (poolDictionary.count(key) || !objectTemplate) return;
    auto& queue = poolDictionary[key];
    for (int i = 0; i < size; ++i) {
        engine::SceneObject* obj = objectTemplate(transform());
        if (!obj) break;
        obj->transform()->setPosition({0, 0, 0});
        obj->SetActive(false);
        queue.emplace_back(obj);
        all_[key].emplace_back(obj);
    }
}

engine::SceneObject* ObjectPool::GetObjectFromPool(const std::string& key) {
    auto it = poolDictionary.find(key);
    if (it == poolDictionary.end()) return nullptr;
    // A queued reference may have lost its object; such entries are dropped until a live one turns
    // up or the queue runs dry.
    while (!it->second.empty()) {
        engine::Ref<engine::SceneObject> next = it->second.front();
        it->second.pop_front();
        if (engine::SceneObject* obj = next.get()) {
            obj->SetActive(true);
            return obj;
        }
    }
    return nullptr;
}

void ObjectPool::ReturnObjectToPool(const std::string& key, engine::SceneObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    auto& queue = poolDictionary[key];
    // An object queued twice would later be handed to two callers at once.
    for (auto& queued : queue)
        if (queued.get() == obj) return;
    queue.emplace_back(obj);
}

void ObjectPool::ReturnAllToPool() {
    for (auto& [key, objects] : all_)
        for (auto& ref : objects)
            if (engine::SceneObject* obj = ref.get(); obj && obj->activeSelf()) ReturnObjectToPool(key, obj);
}

}  // namespace Ludo::SamoLD
