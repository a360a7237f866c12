/*
 * Applies the saved sound setting to the source and plays clips on it, doing nothing when the
 * source or clip is null.
 */
#include "minigames/challenge/skeleton/GameSoundPlayer.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Challenge {

void GameSoundPlayer::ApplySoundSetting() {
    auto* store = Pelican::PlayerDataManager::Instance();
    // If Awake runs before audioSource is assigned, nothing happens here, so the later call in
    // CreateOn is the one that takes effect. The source is left as it is while the setting is on.
    if (audioSource && store && !store->GetSoundSetting()) audioSource->mute = true;
}

engine::AudioClipRef GameSoundPlayer::Clip(const std::string& name) const {
    return engine::AudioClipLibrary::Of(gameObject()->engine()).Get(name);
}

void GameSoundPlayer::PlayOnce(const engine::AudioClipRef& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

engine::SceneObject* GameSoundPlayer::NewObject(engine::Scene& scene, const std::string& name) {
    return scene.CreateObject(name);
}

engine::AudioSource* GameSoundPlayer::AddSource(engine::SceneObject* obj) {
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace Challenge
