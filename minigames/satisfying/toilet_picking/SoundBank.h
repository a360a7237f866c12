#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Quillo::Minigame::ToiletPicking {

// The game's clips: the flush at the start, the plunger, the NPCs' jump and the guests' relief or wrong.
class SoundBank : public engine::Component {
public:
    engine::Ref<engine::AudioSource> fxSource;
    engine::AudioClipRef flush, bgm, plung, npcJump;
    std::vector<engine::AudioClipRef> reliefSounds, wrongSounds;

    void Play(const engine::AudioClipRef& clip);
    void PlayRelief();
    void PlayWrong();
};

}  // namespace Quillo::Minigame::ToiletPicking
