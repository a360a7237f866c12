#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ear of the scene. Its volume and pause are global: they belong to the running engine's audio
// system, whichever object carries the listener.
class AudioListener : public Component {
public:
    static float volume();
    static void setVolume(float value);
    static bool pause();
    static void setPause(bool paused);
};

}  // namespace engine
