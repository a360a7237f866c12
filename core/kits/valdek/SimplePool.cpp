/*
 * Pools game units by PoolType, a key read from the GameUnit inside each template. A spawn by type
 * finds the template path through GetPrefabByType, then Spawn sets up the pool and its holder
 * object if needed, and Take reuses or instantiates a unit. Despawn sends the unit back to the
 * queue. The maps are static and outlive scenes, so holders and units are kept as references that
 * are checked for null. A pool whose holder is gone is rebuilt at the next spawn.
 */
#include "core/kits/valdek/SimplePool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace MiniGame::ValdekJO {

namespace {
engine::Ref<engine::SceneObject>& RootObject() {
    static engine::Ref<engine::SceneObject> root;
    return root;
}
// Caches the type per template path, because learning it costs a temporary instance.
std::map<std::string, PoolType>& KnownTypes() {
    static std::map<std::string, PoolType> types;
    return types;
}
}  // namespace

engine::Transform* SimplePool::Pool::Root() const {
    return m_sRoot ? m_sRoot->transform() : nullptr;
}

std::map<PoolType, SimplePool::Pool>& SimplePool::Pools() {
    static std::map<PoolType, Pool> pools;
    return pools;
}
std::map<PoolType, std::string>& SimplePool::PoolTypes() {
    static std::map<PoolType, std::string> types;
    return types;
}
// Instance ids of units that Spawn placed under a caller's parent. Despawn uses them to decide
// which units must move back under the pool's holder.
std::set<int>& SimplePool::MemberInParent() {
    static std::set<int> members;
    return members;
}

void SimplePool::SetRoot(engine::Transform* root) {
    RootObject() = root ? root->gameObject() : nullptr;
}

// Creates a new "Pool" object when none was set or the previous one has been destroyed.
engine::Transform* SimplePool::Root() {
    if (engine::SceneObject* o = RootObject().get()) return o->transform();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::SceneObject* o = e->CreateObject("Pool");
    RootObject() = o;
    return o->transform();
}

// Instantiates the template, reads the type from its unit and destroys the copy again. On false,
// type is left unset and must not be used. Failures are not cached, so such a template is
// instantiated again on the next request.
bool SimplePool::TypeOf(const std::string& prefab, PoolType& type) {
    auto known = KnownTypes().find(prefab);
    if (known != KnownTypes().end()) {
        type = known->second;
        return true;
    }
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    engine::SceneObject* copy = e->Instantiate(prefab);
    GameUnit* unit = copy ? copy->GetComponentInChildren<GameUnit>(true) : nullptr;
    if (unit) {
        type = unit->poolType;
        KnownTypes()[prefab] = type;
    } else {
        engine::Log::Warning("SimplePool: the template '" + prefab + "' has no game unit.");
    }
    if (copy) e->DestroyImmediate(copy);
    // The unit belonged to the destroyed copy, so the pointer is only compared with null here.
    return unit != nullptr;
}

void SimplePool::InitPool(const std::string& prefab, int, engine::Transform* parent, bool collect) {
    PoolType type;
    if (!TypeOf(prefab, type)) return;
    auto it = Pools().find(type);
    // A pool with a living holder is kept. Otherwise it is reset below, which drops references
    // left over from the old holder.
    if (it != Pools().end() && it->second.m_sRoot) return;
    Pool& pool = Pools()[type];
    pool = Pool{};
    pool.m_prefab = prefab;
    pool.m_collect = collect;
    pool.m_sRoot = parent ? parent->gameObject() : nullptr;
}

void SimplePool::Preload(const std::string& prefab, int qty, engine::Transform* parent, bool collect) {
    if (prefab.empty()) {
        engine::Log::Error(std::string(parent ? parent->gameObject()->name() : "") + " : IS EMPTY!!!");
        return;
    }
    PoolType type;
    if (!TypeOf(prefab, type)) return;
    PoolTypes()[type] = prefab;
    InitPool(prefab, qty, parent, collect);
    // The units are all taken before the first is returned. Returning each at once would make Take
    // reuse the same unit, and a quantity of 3 would leave one in the queue. Units already queued
    // count towards the quantity: with one waiting, only two are created.
    std::vector<GameUnit*> made;
    for (int i = 0; i < qty; ++i)
        if (GameUnit* u = Take(type)) made.push_back(u);
    for (GameUnit* u : made) Despawn(u);
}

GameUnit* SimplePool::Take(PoolType type) {
    auto it = Pools().find(type);
    if (it == Pools().end()) return nullptr;
    Pool& pool = it->second;
    GameUnit* unit = nullptr;
    // Skips units destroyed while queued.
    while (!unit && !pool.m_inactive.empty()) {
        unit = pool.m_inactive.front().get();
        pool.m_inactive.pop_front();
    }
    if (!unit) {
        engine::Engine* e = engine::Engine::Current();
        engine::SceneObject* o = e ? e->Instantiate(pool.m_prefab, pool.Root()) : nullptr;
        unit = o ? o->GetComponentInChildren<GameUnit>(true) : nullptr;
        if (!unit) return nullptr;
    }
    // Units in use are recorded only for collecting pools, so Collect and GetAllUnitIsActive see
    // nothing of the others.
    if (pool.m_collect) pool.m_active.push_back(unit);
    unit->gameObject()->SetActive(true);
    return unit;
}

GameUnit* SimplePool::Spawn(const std::string& prefab) {
    PoolType type;
    if (!TypeOf(prefab, type)) return nullptr;
    // Keeps a template already registered for this type, whereas Preload replaces it.
    if (!PoolTypes().count(type)) PoolTypes()[type] = prefab;
    auto it = Pools().find(type);
    if (it == Pools().end() || !it->second.m_sRoot) {
        engine::Engine* e = engine::Engine::Current();
        engine::Transform* root = Root();
        if (!e || !root) return nullptr;
        // Names the holder after the last path part: "Pool/Apple" gives "Apple". Without a slash,
        // find_last_of returns npos, npos + 1 wraps to 0 and the whole path is used.
        std::string holderName = prefab.substr(prefab.find_last_of('/') + 1);
        engine::SceneObject* holder = e->CreateObject(holderName, root);
        // Queues one unit, which the Take below then hands out.
        Preload(prefab, 1, holder->transform(), true);
    }
    return Take(type);
}

GameUnit* SimplePool::Spawn(const std::string& prefab, engine::Vector3 position,
                            engine::Quaternion rotation) {
    GameUnit* u = Spawn(prefab);
    if (u) {
        u->TF()->setPosition(position);
        u->TF()->setRotation(rotation);
    }
    return u;
}

GameUnit* SimplePool::Spawn(PoolType type, engine::Vector3 position, engine::Quaternion rotation) {
    std::string prefab = GetPrefabByType(type);
    if (prefab.empty()) return nullptr;
    return Spawn(prefab, position, rotation);
}

GameUnit* SimplePool::Spawn(PoolType type, engine::Vector3 localPosition, engine::Quaternion localRotation,
                            engine::Transform* parent) {
    std::string prefab = GetPrefabByType(type);
    GameUnit* u = prefab.empty() ? nullptr : Spawn(prefab);
    if (!u) return nullptr;
    // The parent is set first because the local position, rotation and scale that follow are
    // relative to it.
    u->TF()->SetParent(parent, false);
    u->TF()->setLocalPosition(localPosition);
    u->TF()->setLocalRotation(localRotation);
    u->TF()->setLocalScale(engine::Vector3(1, 1, 1));
    MemberInParent().insert(u->GetInstanceID());
    return u;
}

void SimplePool::Despawn(GameUnit* unit) {
    // An inactive unit counts as already returned, which keeps it from being queued twice.
    if (!unit || !unit->gameObject()->activeSelf()) return;
    auto it = Pools().find(unit->poolType);
    if (it == Pools().end()) {
        unit->engine().Destroy(unit->gameObject());
        return;
    }
    Pool& pool = it->second;
    unit->gameObject()->SetActive(false);
    pool.m_inactive.push_back(unit);
    // The erase yields 1 only for units spawned under a caller's parent; others stay where they
    // are.
    if (MemberInParent().erase(unit->GetInstanceID())) unit->TF()->SetParent(pool.Root(), true);
    if (pool.m_collect)
        std::erase_if(pool.m_active,
                      [unit](const engine::Ref<GameUnit>& r) { return !r || r.get() == unit; });
}

// Destroys the waiting units only; units in use and the pool itself remain.
void SimplePool::Release(PoolType type) {
    auto it = Pools().find(type);
    if (it == Pools().end()) return;
    for (auto& ref : it->second.m_inactive)
        if (GameUnit* u = ref.get()) u->engine().Destroy(u->gameObject());
    it->second.m_inactive.clear();
}

void SimplePool::ReleaseAll() {
    for (auto& [type, pool] : Pools()) Release(type);
}

void SimplePool::Collect(PoolType type) {
    auto it = Pools().find(type);
    if (it == Pools().end() || !it->second.m_collect) return;
    // Iterates over a copy because Despawn erases from m_active during the loop.
    auto active = it->second.m_active;
    for (auto& ref : active)
        if (GameUnit* u = ref.get()) Despawn(u);
    it->second.m_active.clear();
}

// Collect moves the active units into the queue, so the Release after it destroys them too. Pools
// that do not collect are forgotten without destroying their units. The map is cleared after the
// loop, since erasing inside it would invalidate the iteration.
void SimplePool::CollectAll() {
    for (auto& [type, pool] : Pools())
        if (pool.m_collect) {
            Collect(type);
            Release(type);
        }
    Pools().clear();
}

// On a miss, learns the type of each template in the "Pool" folder and registers the first path
// found per type, keeping earlier registrations. An empty result means no template has this type,
// and the spawns by type then return null.
std::string SimplePool::GetPrefabByType(PoolType type) {
    auto it = PoolTypes().find(type);
    if (it != PoolTypes().end()) return it->second;
    engine::Engine* e = engine::Engine::Current();
    if (e)
        for (const std::string& path : e->templates().PathsInFolder("Pool")) {
            PoolType t;
            if (TypeOf(path, t) && !PoolTypes().count(t)) PoolTypes()[t] = path;
        }
    it = PoolTypes().find(type);
    if (it == PoolTypes().end()) {
        engine::Log::Warning("SimplePool: no unit template for pool type " +
                             std::to_string(static_cast<int>(type)));
        return {};
    }
    return it->second;
}

std::vector<GameUnit*> SimplePool::GetAllUnitIsActive(PoolType type) {
    std::vector<GameUnit*> out;
    auto it = Pools().find(type);
    if (it == Pools().end()) return out;
    for (auto& ref : it->second.m_active)
        if (GameUnit* u = ref.get()) out.push_back(u);
    return out;
}

// The pointer refers to the entry inside the map, so it must not be kept across CollectAll, which
// clears it.
const SimplePool::Pool* SimplePool::GetPool(PoolType type) {
    auto it = Pools().find(type);
    return it == Pools().end() ? nullptr : &it->second;
}

}  // namespace MiniGame::ValdekJO
