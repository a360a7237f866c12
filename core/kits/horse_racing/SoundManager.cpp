/*
 * Plays effects from a table indexed by SoundEffect, through static calls that reach the scene's
 * player via instance_. One-off effects go to a source given by the caller or to the shared
 * audioSource, while the loops have sources of their own. Start loads the music and sound
 * settings; the sound setting is kept in the static isSound_, which PlaySound checks. Stopping a
 * loop is a fade that ends later, so starting one first cancels a fade still running.
 */
#include "core/kits/horse_racing/SoundManager.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

SoundManager* SoundManager::Build(engine::Scene& scene,
                                  const std::vector<std::pair<SoundEffect, const char*>>& effects) {
    engine::SceneObject* obj = scene.CreateObject("SoundManager");
    auto* player = obj->AddComponent<SoundManager>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // Assigned here because the source is added after the player, so a lookup in Awake could come
    // too early to find it.
    player->audioSource = source;
    auto data = std::make_shared<MiniGame::HorseRacing::SoundData>();
    // The table is sized up front so that an effect's enum value is its index. Effects not passed
    // in keep an empty clip list, which PlaySound skips silently.
    data->sounds.resize(static_cast<size_t>(kSoundEffectCount));
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    for (const auto& [effect, name] : effects) {
        auto& group = data->sounds[static_cast<size_t>(effect)];
        group.name = name;
        group.sounds = {clips.Get(name)};
    }
    player->SoundData = data;
    return player;
}

// The first living player keeps the role; later ones leave instance_ alone and do not look up a
// source.
void SoundManager::Awake() {
    if (instance_) return;
    instance_ = this;
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

// The settings are read once, so a later change is not noticed until another player starts.
// Without a data manager both count as on.
void SoundManager::Start() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    PlayBackGroundMusic(store ? store->GetMusicSetting() : true);
    isSound_ = store ? store->GetSoundSetting() : true;
}

void SoundManager::PlayBackGroundMusic(bool isPlay) {
    if (!backGroundSound) return;
    if (isPlay)
        backGroundSound->Play();
    else
        backGroundSound->Stop();
}

void SoundManager::PlaySound(SoundEffect sound, engine::AudioSource* source, float volume, int indexSound) {
    if (!isSound_) return;
    SoundManager* self = instance_.get();
    if (!self || !self->SoundData) return;
    int value = static_cast<int>(sound);
    if (value < 0 || value >= static_cast<int>(self->SoundData->sounds.size())) {
        engine::Log::Warning("SoundManager: no entry for effect " + std::to_string(value));
        return;
    }
    const SoundList& entry = self->SoundData->sounds[static_cast<size_t>(value)];
    if (entry.sounds.empty()) return;
    int count = static_cast<int>(entry.sounds.size());
    // An index of -1 picks a clip at random; another value is taken as given and must lie within
    // the list.
    int pick = indexSound == -1 ? self->engine().random().Range(0, count) : indexSound;
    if (pick < 0 || pick >= count) {
        engine::Log::Warning("SoundManager: no clip " + std::to_string(pick) + " for " + entry.name);
        return;
    }
    const engine::AudioClipRef& clip = entry.sounds[static_cast<size_t>(pick)];
    // A caller's source is taken over: its mixer group, clip and volume are overwritten. An entry
    // volume of 0.5 with a volume argument of 0.8 plays at 0.4.
    if (source) {
        source->outputAudioMixerGroup = entry.mixer;
        source->clip = clip;
        source->volume = entry.volume * volume;
        source->Play();
        return;
    }
    engine::AudioSource* shared = self->audioSource.get();
    if (!shared) return;
    shared->outputAudioMixerGroup = entry.mixer;
    // One-shots can overlap on the shared source, and the volume is passed with the clip, so the
    // source's own volume stays as it is.
    shared->PlayOneShot(clip, entry.volume * volume);
}

// Bypasses the effect table, so no instance is needed when the caller supplies a source. The last
// parameter is ignored.
void SoundManager::PlaySoundCustom(const engine::AudioClipRef& clip, engine::AudioSource* source,
                                   float volume, int) {
    if (!clip) return;
    if (source) {
        source->clip = clip;
        source->volume *= volume;
        source->Play();
        return;
    }
    SoundManager* self = instance_.get();
    if (self && self->audioSource) self->audioSource->PlayOneShot(clip, self->audioSource->volume * volume);
}

void SoundManager::FadeOutAndStop(engine::AudioSource* source, float seconds) {
    engine::Tween::KillTarget(source);
    engine::Ref<engine::AudioSource> ref(source);
    // The source may be destroyed before the fade ends, so the callback holds a checked reference
    // instead of the raw pointer. Volume goes back to 1 after the stop, ready for the next use.
    engine::Tweens::DOFade(source, 0.0f, seconds).OnComplete([ref] {
        if (!ref) return;
        ref->Stop();
        ref->volume = 1.0f;
    });
}

void SoundManager::PlaySoundLoopCustom(const engine::AudioClipRef& clip, float volume, int) {
    SoundManager* self = instance_.get();
    engine::AudioSource* loop = self ? self->audioLoopCustom.get() : nullptr;
    if (!loop) return;
    // A fade-out still running from StopSoundLoopCustom would otherwise silence and stop the new
    // clip.
    engine::Tween::KillTarget(loop);
    loop->clip = clip;
    loop->volume = volume;
    loop->Play();
}

void SoundManager::StopSoundLoopCustom() {
    SoundManager* self = instance_.get();
    if (self && self->audioLoopCustom) FadeOutAndStop(self->audioLoopCustom.get(), 0.5f);
}

// Unlike PlaySound, -1 does not mean a random clip here: an index outside the list leaves the
// current loop untouched, without a warning.
void SoundManager::PlaySoundLoop(SoundEffect sound, int indexSound, float volume) {
    SoundManager* self = instance_.get();
    engine::AudioSource* loop = self ? self->audioLoop.get() : nullptr;
    if (!loop || !self->SoundData) return;
    int value = static_cast<int>(sound);
    if (value < 0 || value >= static_cast<int>(self->SoundData->sounds.size())) return;
    const SoundList& entry = self->SoundData->sounds[static_cast<size_t>(value)];
    if (indexSound < 0 || indexSound >= static_cast<int>(entry.sounds.size())) return;
    // Cancels a pending fade-out, whose callback would stop the loop started below.
    engine::Tween::KillTarget(loop);
    loop->outputAudioMixerGroup = entry.mixer;
    loop->clip = entry.sounds[static_cast<size_t>(indexSound)];
    loop->volume = entry.volume * volume;
    loop->Play();
}

void SoundManager::StopSoundLoop(float fadeDuration) {
    SoundManager* self = instance_.get();
    if (self && self->audioLoop) FadeOutAndStop(self->audioLoop.get(), fadeDuration);
}

}  // namespace MiniGame::HorseRacing
