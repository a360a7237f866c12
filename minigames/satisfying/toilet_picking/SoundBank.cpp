/*
 * Sends single clips to the shared SoundManager and picks a random one from a list for the relief
 * and wrong sounds; a null clip or a missing manager just means silence.
 */
#include "minigames/satisfying/toilet_picking/SoundBank.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Quillo::Minigame::ToiletPicking {

namespace {
engine::AudioClipRef Pick(engine::Engine& engine, const std::vector<engine::AudioClipRef>& clips) {
    // An empty list gives a null clip, which Play skips.
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(engine.random().Range(0, static_cast<int>(clips.size())))];
}
}  // namespace

void SoundBank::Play(const engine::AudioClipRef& clip) {
    if (!clip) return;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlayFxSound(clip);
}

void SoundBank::PlayRelief() {
    Play(Pick(engine(), reliefSounds));
}

void SoundBank::PlayWrong() {
    Play(Pick(engine(), wrongSounds));
}

}  // namespace Quillo::Minigame::ToiletPicking
