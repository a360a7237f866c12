#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::AnimalVoice {

// The backing track, played only with the music setting on.
class SoundLoopAnimal : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void PlaySoundLoop();
    void StopSoundLoop();
    bool IsPlaying() const;
};

}  // namespace Minigame::AnimalVoice
