#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

// Clips by name for one engine; an unknown name gets a placeholder clip of the default length once.
class AudioClipLibrary : public EngineSystem {
public:
    static AudioClipLibrary& Of(Engine& engine);

    float defaultLength = 1.0f;

    // Null for an empty name.
    AudioClipRef Get(const std::string& name);
    AudioClipRef Find(const std::string& name) const;
    AudioClipRef Register(std::string name, float lengthSeconds);
    AudioClipRef Register(AudioClipRef clip);

private:
    std::map<std::string, AudioClipRef> clips_;
};

}  // namespace engine
