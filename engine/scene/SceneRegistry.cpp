/*
 * Keeps scene builders in registration order, where the position is the build index; lookups are
 * linear searches by name.
 */
#include "engine/scene/SceneRegistry.h"

#include "engine/core/Log.h"

namespace engine {

void SceneRegistry::Register(const std::string& name, Builder builder) {
    for (auto& e : entries_) {
        if (e.name == name) {
            Log::Warning("Scene '" + name + "' registered twice; the later builder is used.");
            // Replacing in place keeps the build index: registering A, B, then A again leaves A at
            // 0.
            e.builder = std::move(builder);
            return;
        }
    }
    entries_.push_back({name, std::move(builder)});
}

// The pointer goes into entries_, so adding a new scene may invalidate it.
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e.builder;
    return nullptr;
}

int SceneRegistry::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string* SceneRegistry::NameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= Count()) return nullptr;
    return &entries_[static_cast<size_t>(buildIndex)].name;
}

}  // namespace engine
