/*
 * Keeps a process-wide table of shaders by name, filled with the built-in ones on first use.
 */
#include "engine/ui/Shader.h"

#include <map>
#include <memory>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Shader>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>> registry = [] {
        std::map<std::string, std::unique_ptr<Shader>> r;
        for (const char* n :
             {Shader::kUIDefault, "Sprites/Default", Shader::kAudioSpectrum, Shader::kScrollingRotating})
            r.emplace(n, std::make_unique<Shader>(n));
        return r;
    }();
    return registry;
}
}  // namespace

// Returns null for an unknown name. The pointer stays valid while other shaders are added, until
// this name is unregistered.
const Shader* Shader::Find(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

void Shader::Register(const std::string& name) {
    auto& r = Registry();
    // A repeated name keeps the existing object, so pointers already handed out remain valid.
    if (!r.count(name)) r.emplace(name, std::make_unique<Shader>(name));
}

void Shader::Unregister(const std::string& name) {
    Registry().erase(name);
}

}  // namespace engine
