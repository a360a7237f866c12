/*
 * Hands out shared clips by name. Get registers a placeholder for an unknown name, so later calls
 * answer the same clip, whereas Find adds nothing.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/Engine.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::Of(Engine& engine) {
    return engine.System<AudioClipLibrary>();
}

AudioClipRef AudioClipLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    return Register(name, defaultLength);
}

AudioClipRef AudioClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AudioClipRef AudioClipLibrary::Register(std::string name, float lengthSeconds) {
    return Register(std::make_shared<AudioClip>(std::move(name), lengthSeconds));
}

AudioClipRef AudioClipLibrary::Register(AudioClipRef clip) {
    if (!clip) return nullptr;
    // A repeated name replaces the entry for later lookups; holders of the old clip keep it alive
    // through their own reference.
    clips_[clip->name] = clip;
    return clip;
}

}  // namespace engine
