/*
 * Finds the holder on first use, caches it for later calls and removes surplus holders found by
 * that search.
 */
#include "core/data/PrefabStorage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican {
namespace {
engine::Ref<PrefabStorage> g_prefabStorage;
}

PrefabStorage* PrefabStorage::Instance() {
    if (!g_prefabStorage) {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        auto all = e->FindObjectsOfType<PrefabStorage>();
        // Starts at 1 because the first holder found is the one kept.
        for (size_t i = 1; i < all.size(); ++i) {
            e->Destroy(all[i]->gameObject());
            engine::Log::Warning("There shouldn't be more than one PrefabStorage!");
        }
        if (!all.empty()) g_prefabStorage = all.front();
    }
    return g_prefabStorage.get();
}

void PrefabStorage::Awake() {
    g_prefabStorage = this;
}

void PrefabStorage::OnDestroy() {}

void PrefabStorage::DestroyAll() {
    // Counts down so that removing a child cannot shift the indices still to be visited.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine().Destroy(transform()->GetChild(i)->gameObject());
}

}  // namespace Pelican
