#pragma once

#include <string>

namespace engine {
class AudioSource;
}

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;

// The sound rule of map pieces that play through their own audio source: full volume with the sound
// setting on, muted at volume 0 with it off; no clip starts while the chicken is voice-controlled or while
// the source already plays.
struct OwnAudio {
    static void ApplySoundSetting(engine::AudioSource* source);
    static bool MayStart(const engine::AudioSource* source, const PlatformLevelManager* manager);
    // Plays a clip once under the rule.
    static void PlayOnce(engine::AudioSource* source, const std::string& clip,
                         const PlatformLevelManager* manager);
    // Whether the chicken stands within `distance` (along x) of `x`.
    static bool ChickenNear(const PlatformLevelManager* manager, float x, float distance);
};

}  // namespace Quillo::Minigame::HoriEndless
