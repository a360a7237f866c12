/*
 * Hands out scene objects by template path and takes them back for reuse, with all pools living in
 * one engine system shared by every caller. Spawn makes the pool on first use, then prefers a
 * parked object and instantiates a new one only when none is left. Despawn finds the owning pool
 * by instance id, switches the object off and queues it for the next Spawn. Pools hold references
 * that may go empty when a scene ends, so Spawn skips such entries and an occasional sweep removes
 * them.
 */
#include "minigames/tap_timing/one_stroke/SimplePool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace OnelineGame {
namespace {

// The part after the last slash: "a/b/Cell" gives "Cell", and a path without a slash is returned
// whole.
std::string TemplateName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A repeated call leaves an existing pool as it is, so Spawn can call this every time without
// losing parked objects. A negative qty is stored as 0.
void SimplePool::Init(engine::Engine& engine, const std::string& templatePath, int qty) {
    if (templatePath.empty()) return;
    auto& pools = engine.System<SimplePool>()._pools;
    if (pools.count(templatePath)) return;
    Pool pool;
    pool.templatePath = templatePath;
    pool.capacity = static_cast<size_t>(std::max(qty, 0));
    pools.emplace(templatePath, std::move(pool));
}

std::vector<engine::SceneObject*> SimplePool::Preload(engine::Engine& engine, const std::string& templatePath,
                                                      int qty, engine::Transform* parent) {
    Init(engine, templatePath, qty);
    std::vector<engine::SceneObject*> made;
    for (int i = 0; i < qty; ++i) {
        engine::SceneObject* o = Spawn(engine, templatePath);
        if (!o) break;
        if (parent) o->transform()->SetParent(parent, false);
        made.push_back(o);
    }
    // Parking waits until all objects are out. Parked one by one, the first would be handed out
    // again by the next Spawn, and the list would name one object qty times.
    for (engine::SceneObject* o : made) Despawn(engine, o);
    return made;
}

engine::SceneObject* SimplePool::Spawn(engine::Engine& engine, const std::string& templatePath) {
    return Spawn(engine, templatePath, engine::Vector3(), engine::Quaternion::identity());
}

engine::SceneObject* SimplePool::Spawn(engine::Engine& engine, const std::string& templatePath,
                                       engine::Vector3 position, engine::Quaternion rotation) {
    Init(engine, templatePath, DEFAULT_POOL_SIZE);
    auto& pools = engine.System<SimplePool>()._pools;
    auto it = pools.find(templatePath);
    // After Init the pool can be missing only when the path is empty.
    if (it == pools.end()) return nullptr;
    Pool& pool = it->second;
    // Parked objects leave from the front and return at the back, so the one parked longest is
    // reused first. Emptied references are dropped on the way.
    while (!pool._inactive.empty()) {
        engine::Ref<engine::SceneObject> next = pool._inactive.front();
        pool._inactive.pop_front();
        if (!next) continue;
        pool._active.push_back(next);
        next->transform()->setPosition(position);
        next->transform()->setRotation(rotation);
        next->SetActive(true);
        return next.get();
    }
    if (!engine.templates().Has(templatePath)) {
        engine::Log::Error("OneLine pool: no template '" + templatePath + "'");
        return nullptr;
    }
    engine::SceneObject* o = engine.Instantiate(templatePath);
    if (!o) return nullptr;
    o->transform()->setPosition(position);
    o->transform()->setRotation(rotation);
    o->setName(TemplateName(templatePath).append(" (").append(std::to_string(pool._nextId)).append(")"));
    pool._nextId += 1;
    // Despawn recognises a pool's objects by this id; without it the object would be destroyed
    // instead of parked.
    pool.MemberIDs.insert(o->GetInstanceID());
    pool.made.emplace_back(o->GetInstanceID(), o);
    // The first sweep comes at 128 objects made (2 * 64). If 100 survive it, the next comes at
    // 200.
    if (pool.made.size() >= 2 * std::max<size_t>(pool.madeAtLastSweep, 64)) SweepVanished(pool);
    return o;
}

void SimplePool::SweepVanished(Pool& pool) {
    // The id is kept beside the reference because a vanished object can no longer be asked for it.
    std::erase_if(pool.made, [&pool](const std::pair<int, engine::Ref<engine::SceneObject>>& entry) {
        if (entry.second) return false;
        pool.MemberIDs.erase(entry.first);
        return true;
    });
    std::erase_if(pool._active, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
    std::erase_if(pool._inactive, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
    pool.madeAtLastSweep = pool.made.size();
}

const SimplePool::Pool* SimplePool::Find(engine::Engine& engine, const std::string& templatePath) {
    auto& pools = engine.System<SimplePool>()._pools;
    auto it = pools.find(templatePath);
    return it == pools.end() ? nullptr : &it->second;
}

void SimplePool::Despawn(engine::Engine& engine, engine::SceneObject* object) {
    if (!object) return;
    auto& pools = engine.System<SimplePool>()._pools;
    for (auto& [path, pool] : pools) {
        if (!pool.MemberIDs.count(object->GetInstanceID())) continue;
        // An object already switched off is not queued again; two entries for it would give the
        // same object to two callers.
        if (!object->activeSelf()) return;
        object->SetActive(false);
        // Entries of objects gone with their scene go with it, so the list holds only what is out now.
        std::erase_if(pool._active,
                      [object](const engine::Ref<engine::SceneObject>& r) { return !r || r == object; });
        pool._inactive.emplace_back(object);
        return;
    }
    engine::Log::Info("Object '" + object->name() + "' wasn't spawned from a pool. Destroying it instead.");
    engine.Destroy(object);
}

}  // namespace OnelineGame
