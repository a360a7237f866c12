/*
 * Maps paths to factories and keeps a separate set of paths marked as failing, which need not be
 * registered.
 */
#include "engine/scene/TemplateRegistry.h"

namespace engine {

void TemplateRegistry::Register(const std::string& path, Factory factory) {
    // A later factory for the same path silently replaces the earlier one.
    factories_[path] = std::move(factory);
}

const TemplateRegistry::Factory* TemplateRegistry::Find(const std::string& path) const {
    auto it = factories_.find(path);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::PathsInFolder(const std::string& folder) const {
    std::vector<std::string> out;
    // The added slash keeps "Pool" from matching "Pools/Bullet". An empty folder lists every path,
    // in the map's sorted order.
    std::string prefix = folder.empty() ? "" : folder + "/";
    for (auto& [path, f] : factories_)
        if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    return out;
}

void TemplateRegistry::SetFailing(const std::string& path, bool failing) {
    if (failing)
        failing_.insert(path);
    else
        failing_.erase(path);
}

}  // namespace engine
