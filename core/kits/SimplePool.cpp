/*
 * Reuses scene objects per template path so that repeated spawns need not instantiate again. Spawn
 * takes the oldest entry of the template's inactive queue and creates an object only when no
 * living one is left; Despawn hides the object and appends it to the queue. The way back to the
 * right pool is the template path that Create writes into the object's PoolMember. The pool map is
 * static and outlives scenes, so queued references can turn null and are checked before use.
 */
#include "core/kits/SimplePool.h"

#include <algorithm>

#include "core/data/PrefabStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

// The pointer is null until the first Init, so callers that do not run Init themselves test it
// first.
std::unique_ptr<std::map<std::string, SimplePool::Pool>>& SimplePool::Pools() {
    static std::unique_ptr<std::map<std::string, Pool>> pools;  // created on first use
    return pools;
}

engine::Transform* SimplePool::Storage() {
    Pelican::PrefabStorage* storage = Pelican::PrefabStorage::Instance();
    return storage ? storage->transform() : nullptr;
}

// Safe to repeat: an existing pool keeps its queue. The quantity is ignored here; only Preload
// makes objects ahead of time.
void SimplePool::Init(const std::string& prefab, int) {
    if (!Pools()) Pools() = std::make_unique<std::map<std::string, Pool>>();
    if (Pools()->count(prefab)) return;
    Pool& pool = (*Pools())[prefab];
    pool.prefab = prefab;
}

engine::SceneObject* SimplePool::Create(Pool& pool, engine::Vector3 position, engine::Quaternion rotation) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::SceneObject* o = e->Instantiate(pool.prefab);
    if (!o) return nullptr;
    o->transform()->setPosition(position);
    o->transform()->setRotation(rotation);
    if (engine::Transform* storage = Storage()) o->transform()->SetParent(storage, true);
    // A PoolMember already on the template is reused, so that the path is written to the one
    // Despawn will find.
    auto* member = o->GetComponent<PoolMember>();
    if (!member) member = o->AddComponent<PoolMember>();
    member->myPool = pool.prefab;
    pool.nextId++;
    return o;
}

// Adds qty objects on top of those already queued. The first failed creation ends the loop, so the
// result can be shorter than qty.
std::vector<engine::SceneObject*> SimplePool::Preload(const std::string& prefab, int qty) {
    Init(prefab, qty);
    Pool& pool = (*Pools())[prefab];
    std::vector<engine::SceneObject*> made;
    for (int i = 0; i < qty; ++i) {
        engine::SceneObject* o = Create(pool, engine::Vector3(), engine::Quaternion::identity());
        if (!o) break;
        o->SetActive(false);
        pool.inactive.push_back(o);
        made.push_back(o);
    }
    return made;
}

engine::SceneObject* SimplePool::Spawn(const std::string& prefab, engine::Vector3 position,
                                       engine::Quaternion rotation, bool isActive) {
    Init(prefab);
    Pool& pool = (*Pools())[prefab];
    engine::SceneObject* o = nullptr;
    // Destroyed entries are dropped on the way: a queue of [null, A] loses both entries and yields
    // A.
    while (!o && !pool.inactive.empty()) {
        o = pool.inactive.front().get();  // null once destroyed with its scene
        pool.inactive.pop_front();
    }
    if (!o) {
        o = Create(pool, position, rotation);
        if (!o) return nullptr;
    }
    o->transform()->setPosition(position);
    o->transform()->setRotation(rotation);
    o->SetActive(isActive);
    return o;
}

engine::SceneObject* SimplePool::Spawn(const std::string& prefab, bool isActive) {
    return Spawn(prefab, engine::Vector3(), engine::Quaternion::identity(), isActive);
}

void SimplePool::Despawn(engine::SceneObject* object) {
    if (!object) return;
    auto* member = object->GetComponent<PoolMember>();
    // An object without a PoolMember, or whose pool has been cleared, has no queue to return to
    // and is destroyed instead.
    if (!member || !Pools() || !Pools()->count(member->myPool)) {
        object->engine().Destroy(object);
        return;
    }
    // Queued once, whether it is still shown or its user has already hidden it.
    auto& inactive = (*Pools())[member->myPool].inactive;
    // A second entry for the same object would let two later spawns hand it to two users.
    bool queued =
        std::any_of(inactive.begin(), inactive.end(),
                    [object](const engine::Ref<engine::SceneObject>& o) { return o.get() == object; });
    if (!queued) {
        object->SetActive(false);
        inactive.push_back(object);
    }
    if (engine::Transform* storage = Storage()) object->transform()->SetParent(storage, true);
}

// Counts queue entries, including destroyed objects that no Spawn has skipped yet.
int SimplePool::GetStackCount(const std::string& prefab) {
    if (!Pools()) return 0;
    auto it = Pools()->find(prefab);
    return it == Pools()->end() ? 0 : static_cast<int>(it->second.inactive.size());
}

// Forgets the queues but destroys no object.
void SimplePool::ClearPool() {
    if (Pools()) Pools()->clear();
}

// Destroys the queued objects only. Those still in use live on, and Despawn destroys them later
// unless the pool has been created again by then.
void SimplePool::ClearAllPoolType(const std::string& prefab) {
    if (!Pools()) {
        engine::Log::Info("pool null");
        return;
    }
    auto it = Pools()->find(prefab);
    if (it == Pools()->end()) {
        engine::Log::Info("not ct,eturn");
        return;
    }
    for (auto& ref : it->second.inactive)
        if (engine::SceneObject* o = ref.get()) o->engine().Destroy(o);
    Pools()->erase(it);
}
