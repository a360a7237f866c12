/*
 * Keeps particle instances for reuse in static maps shared by all callers, one pool per template
 * path. Init fills a pool, and Play finds or builds it, moves the cursor one slot on, and places
 * and starts the instance there. A ParticleType resolves to a path through the shortcuts and then
 * takes the same route. The maps outlive the scene objects they refer to, so holders and instances
 * are checked for being gone before use.
 */
#include "core/kits/ParticlePool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {
engine::Ref<engine::SceneObject>& RootObject() {
    static engine::Ref<engine::SceneObject> root;
    return root;
}
}  // namespace

std::map<std::string, ParticlePool::Pool>& ParticlePool::Pools() {
    static std::map<std::string, Pool> pools;
    return pools;
}

std::map<ParticleType, std::string>& ParticlePool::Shortcuts() {
    static std::map<ParticleType, std::string> shortcuts;
    return shortcuts;
}

void ParticlePool::SetRoot(engine::Transform* root) {
    RootObject() = root ? root->gameObject() : nullptr;
}

engine::Transform* ParticlePool::Root() {
    // The holder is made on first need and made again once the earlier one is gone; without a
    // running engine the answer is null.
    if (engine::SceneObject* o = RootObject().get()) return o->transform();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::SceneObject* o = e->CreateObject("ParticlePool");
    RootObject() = o;
    return o->transform();
}

// Makes one stopped instance under the pool's holder but does not add it to the list, because Init
// appends it while Play may insert it at the cursor.
engine::ParticleSystem* ParticlePool::Create(Pool& pool) {
    engine::Engine* e = engine::Engine::Current();
    engine::SceneObject* holder = pool.m_sRoot.get();
    if (!e) return nullptr;
    engine::SceneObject* o = e->Instantiate(pool.prefab, holder ? holder->transform() : nullptr);
    if (!o) return nullptr;
    auto* ps = o->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!ps) {
        engine::Log::Warning("ParticlePool: the template '" + pool.prefab + "' has no particle system.");
        // The object is of no use without a particle system, so it is destroyed rather than left
        // in the scene.
        e->Destroy(o);
        return nullptr;
    }
    ps->Stop();
    return ps;
}

void ParticlePool::Init(const std::string& prefab, int qty, engine::Transform* parent) {
    Pool* existing = nullptr;
    auto it = Pools().find(prefab);
    // A pool counts as existing only while its holder lives. For such a pool the call changes
    // nothing, even when qty is larger than before.
    if (it != Pools().end() && it->second.m_sRoot) existing = &it->second;
    if (existing) return;
    Pool& pool = Pools()[prefab];
    // Clears what a pool with a lost holder still had: its old references and its cursor.
    pool = Pool{};
    pool.prefab = prefab;
    pool.m_sRoot = parent ? parent->gameObject() : nullptr;
    for (int i = 0; i < qty; ++i)
        if (engine::ParticleSystem* ps = Create(pool)) pool.inactive.push_back(ps);
}

engine::ParticleSystem* ParticlePool::Play(const std::string& prefab, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    auto it = Pools().find(prefab);
    // A template that was never preloaded, or whose holder is gone, gets a holder of its own and
    // kDefaultPoolSize instances on its first play.
    if (it == Pools().end() || !it->second.m_sRoot) {
        engine::Engine* e = engine::Engine::Current();
        engine::Transform* root = Root();
        if (!e || !root) return nullptr;
        engine::SceneObject* holder = e->CreateObject("VFX_" + prefab, root);
        Init(prefab, kDefaultPoolSize, holder->transform());
        // Init has added or rebuilt the entry, so the iterator from the first lookup may still be
        // the end of the map and is fetched again.
        it = Pools().find(prefab);
    }
    Pool& pool = it->second;
    // Instances can be destroyed from outside, for example by Release on a single system, and
    // their empty references must go before the cursor picks one.
    std::erase_if(pool.inactive, [](const engine::Ref<engine::ParticleSystem>& r) { return !r; });
    if (pool.inactive.empty()) {
        if (engine::ParticleSystem* ps = Create(pool)) pool.inactive.push_back(ps);
        if (pool.inactive.empty()) return nullptr;
    }
    int count = static_cast<int>(pool.inactive.size());
    // Steps before picking: in a fresh pool of 10 the first play uses slot 1, and slot 9 is
    // followed by slot 0. The comparison also brings the cursor back to 0 when the list has shrunk
    // below it.
    pool.index = pool.index + 1 >= count ? 0 : pool.index + 1;
    engine::ParticleSystem* ps = pool.inactive[static_cast<size_t>(pool.index)].get();
    if (ps->isPlaying()) {
        engine::ParticleSystem* extra = Create(pool);
        if (extra) {
            // The new instance takes the cursor's slot and the busy one moves up: with slot 3 of
            // 10 playing, the extra becomes slot 3, the busy one slot 4, and the pool holds 11. If
            // none can be made, the playing instance is moved and used again.
            pool.inactive.insert(pool.inactive.begin() + pool.index, extra);
            ps = extra;
        }
    }
    engine::Transform* t = ps->gameObject()->transform();
    t->setPosition(position);
    t->setRotation(rotation);
    t->SetParent(parent, true);
    ps->Play();
    return ps;
}

engine::ParticleSystem* ParticlePool::Play(ParticleType type, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    auto it = Shortcuts().find(type);
    if (it == Shortcuts().end()) {
        engine::Log::Warning("ParticlePool: no template for particle type " +
                             std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return Play(it->second, position, rotation, parent);
}

void ParticlePool::Shortcut(ParticleType type, const std::string& prefab) {
    // The first template given for a type stays until the shortcuts are cleared; later calls for
    // that type are ignored.
    if (Shortcuts().count(type)) return;
    Shortcuts()[type] = prefab;
    engine::Log::Info("ParticlePool shortcut " + std::to_string(static_cast<int>(type)) + " -> " + prefab);
}

const ParticlePool::Pool* ParticlePool::GetPool(const std::string& prefab) {
    auto it = Pools().find(prefab);
    // Adding other pools does not move a std::map entry, so the pointer holds until this pool is
    // erased.
    return it == Pools().end() ? nullptr : &it->second;
}

void ParticlePool::Release(const std::string& prefab) {
    auto it = Pools().find(prefab);
    if (it == Pools().end()) return;
    // Goes through the list rather than the holder, since Play may have put instances under other
    // parents.
    for (auto& ref : it->second.inactive)
        if (engine::ParticleSystem* ps = ref.get()) ps->engine().Destroy(ps->gameObject());
    Pools().erase(it);
}

void ParticlePool::Release(engine::ParticleSystem* system) {
    if (!system) return;
    system->engine().Destroy(system->gameObject());
}

void ParticlePool::Release(ParticleType type) {
    auto it = Shortcuts().find(type);
    if (it != Shortcuts().end()) Release(it->second);
    Shortcuts().clear();
    Pools().clear();
    engine::Log::Info("Release");
}
