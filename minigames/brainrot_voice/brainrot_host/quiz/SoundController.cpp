#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"

namespace Minigame::ValdekJO {

void SoundController::PlayVoiceQuestion(const std::string& songClip) {
    if (!soundAll) return;
    if (voice_) StopCoroutine(voice_);
    soundAll->PlayFxSoundNext(0);
    voice_ = StartCoroutine(SongAfterQuestion(songClip));
}

engine::Routine SoundController::SongAfterQuestion(std::string clip) {
    co_await Pelican::Yielders::Get(questionSeconds);
    if (soundAll && !clip.empty()) soundAll->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(clip));
}

void SoundController::PlayCharacterVoice(const std::string& songClip) {
    if (soundAll && !songClip.empty())
        soundAll->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(songClip));
}

void SoundController::PlayRight() {
    if (soundAll) soundAll->PlayFxSound(1);
}

void SoundController::PlayLose() {
    if (voice_) StopCoroutine(voice_);
    voice_ = {};
    if (!soundAll) return;
    soundAll->StopFxSound();
    soundAll->PlayFxSound(2);
}

}  // namespace Minigame::ValdekJO
