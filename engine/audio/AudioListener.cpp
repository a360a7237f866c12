/*
 * Forwards listener volume and pause to the current engine's audio system. Without a current
 * engine the getters answer 1 and false, and the setters do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

float AudioListener::volume() {
    Engine* e = Engine::Current();
    return e ? e->System<AudioSystem>().listenerVolume : 1.0f;
}

void AudioListener::setVolume(float value) {
    // The clamp means the listener can lower sounds but not boost them.
    if (Engine* e = Engine::Current()) e->System<AudioSystem>().listenerVolume = Mathf::Clamp01(value);
}

bool AudioListener::pause() {
    Engine* e = Engine::Current();
    return e && e->System<AudioSystem>().listenerPaused;
}

void AudioListener::setPause(bool paused) {
    if (Engine* e = Engine::Current()) e->System<AudioSystem>().listenerPaused = paused;
}

}  // namespace engine
