/*
 * Plays the scene's effects, songs and music through three separate sources. The first instance to
 * wake registers itself and subscribes to the match, win and lose events; OnDestroy undoes both.
 * The saved switches are read once in Start, and later changes go through SetSound and SetMusic.
 */
#include "minigames/board_arcade/onet/AudioManager.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"

namespace Onet {

namespace {
engine::Ref<AudioManager>& InstanceRef() {
    // A static inside the function is created on first use, so it is ready whenever it is asked
    // for.
    static engine::Ref<AudioManager> instance;
    return instance;
}
}  // namespace

AudioManager* AudioManager::Instance() {
    return InstanceRef().get();
}

void AudioManager::Awake() {
    // A second instance destroys itself before subscribing. Its registered_ flag stays false, so
    // its OnDestroy skips the cleanup.
    if (InstanceRef() && InstanceRef().get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    InstanceRef() = this;
    registered_ = true;
    match_ = TileSelectionHandler::OnTilesMatch.Add([this] { PlayMatchSound(); });
    if (OnetGame* gm = gameManager.get()) {
        win_ = gm->OnWin.Add([this] { PlayLevelCompleteSound(); });
        lose_ = gm->OnLose.Add([this] { PlayGameOverSound(); });
    }
}

void AudioManager::Start() {
    // Without a data manager the switches keep the values they already have.
    if (Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance()) {
        isSoundOn = data->GetSoundSetting();
        isMusicOn = data->GetMusicSetting();
    }
    if (!isMusicOn)
        if (engine::AudioSource* music = musicSource.get()) music->Stop();
}

void AudioManager::OnDestroy() {
    if (!registered_) return;
    TileSelectionHandler::OnTilesMatch.Remove(match_);
    if (OnetGame* gm = gameManager.get()) {
        gm->OnWin.Remove(win_);
        gm->OnLose.Remove(lose_);
    }
    if (InstanceRef().get() == this) InstanceRef().reset();
}

void AudioManager::PlayEffect(const engine::AudioClipRef& clip) {
    if (!isSoundOn) return;
    engine::AudioSource* source = soundEffectsSource.get();
    if (!source || !clip) return;
    // There is one source for effects, so the new clip replaces the one playing.
    source->clip = clip;
    source->Play();
}

void AudioManager::PlayBrainrotSound(const std::string& name) {
    if (!isSoundOn || !brainRotData) return;
    engine::AudioClipRef song = brainRotData->GetBrainRotSound(name);
    engine::AudioSource* source = brainrotSoundSource.get();
    if (!song || !source) return;
    source->clip = song;
    source->Play();
}

void AudioManager::PlayBackgroundMusic() {
    engine::AudioSource* music = musicSource.get();
    // Outside the classic scene, music does not start while sound is off.
    if (!music || (!classic && !isSoundOn)) return;
    music->clip = backgroundMusic;
    music->loop = true;
    music->Play();
}

void AudioManager::StopMusic() {
    if (engine::AudioSource* music = musicSource.get()) music->Stop();
}

void AudioManager::SetSound(bool on) {
    isSoundOn = on;
    if (engine::AudioSource* source = soundEffectsSource.get()) source->mute = !on;
    // The event comes after the change, so a handler that asks IsSoundOn gets the new state.
    OnSoundStateChanged(on);
}

void AudioManager::SetMusic(bool on) {
    isMusicOn = on;
    // Muting does not stop the track, so switching music back on needs no new Play call.
    if (engine::AudioSource* music = musicSource.get()) music->mute = !on;
    OnMusicStateChanged(on);
}

}  // namespace Onet
