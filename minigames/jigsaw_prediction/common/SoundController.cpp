/*
 * Plays the family's music and effects through four audio sources; a missing source or clip simply
 * leaves the call silent. Awake publishes the instance, then Start reads both settings before it
 * tries the music, so a setting changed later has to be written to the flags here as well. The
 * jigsaw's card, praise and like effects also obey the hold in Muted, while the click, pop, swap
 * and blessing sounds pass it by.
 */
#include "minigames/jigsaw_prediction/common/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Minigame::Tessarine {

void SoundController::Awake() {
    instance_ = this;
    RegisterInvokable("EndOpenCard", [this] { flagOpenCard = false; });
}

void SoundController::Start() {
    isSound = engine().prefs().GetInt("SoundSetting", 1) == 1;
    isMusic = engine().prefs().GetInt("MusicSetting", 1) == 1;
    PlayBGM();
}

void SoundController::OnDestroy() {
    // A newer controller may have taken the instance over in its Awake, and that registration must
    // survive this one's end.
    if (instance_.get() == this) instance_ = nullptr;
}

bool SoundController::Muted() const {
    return holdEffects && holdEffects();
}

void SoundController::PlaySound(TessaroSound sound) {
    if (!isSound || Muted()) return;
    switch (sound) {
        case TessaroSound::DealCards:
            PlayFxSound(dealCards);
            break;
        case TessaroSound::Drag:
            PlayFxSound(drag);
            break;
        case TessaroSound::Drop:
            PlayFxSound(drop);
            break;
        case TessaroSound::Pairing:
            PlayFxSound(pairing);
            break;
        case TessaroSound::OpenCard:
            PlayFXOpenCard();
            break;
        case TessaroSound::Compelete:
            PlayFxSound(levelCompelete);
            break;
    }
}

void SoundController::PlayFxSound(const engine::AudioClipRef& clip) {
    if (!isSound || Muted() || !fxSound || !clip) return;
    fxSound->PlayOneShot(clip);
}

void SoundController::PlayFXOpenCard() {
    // Cards opened close together give one sound: the flag blocks repeats until EndOpenCard clears
    // it after kOpenCardHold, 1 second. It is set even when nothing could be played.
    if (flagOpenCard) return;
    if (isSound && fxSound2 && openCard) fxSound2->PlayOneShot(openCard);
    flagOpenCard = true;
    Invoke("EndOpenCard", kOpenCardHold);
}

void SoundController::PlaySound(int index) {
    // An index outside the list is ignored: with 3 clips, -1 and 3 both play nothing.
    if (!isSound || Muted() || index < 0 || index >= static_cast<int>(soundList.size())) return;
    PlayFxSound(soundList[static_cast<size_t>(index)]);
}

void SoundController::PlaySoundCamThan(int index) {
    if (!isSound || Muted() || index < 0 || index >= static_cast<int>(soundLisutCamThan.size())) return;
    // Cuts off whatever fxSound is still playing, so that quick successes don't pile their praise
    // up.
    if (fxSound) fxSound->Stop();
    PlayFxSound(soundLisutCamThan[static_cast<size_t>(index)]);
}

void SoundController::PlaySoundButton() {
    if (isSound && fxSound && AudioClickBtn) fxSound->PlayOneShot(AudioClickBtn);
}

void SoundController::PlayFxLike() {
    if (isSound && !Muted() && fxSound1 && like) fxSound1->PlayOneShot(like);
}

void SoundController::PlayBGM() {
    if (!isMusic || !bgmSound || !bgm) return;
    bgmSound->clip = bgm;
    bgmSound->Play();
}

void SoundController::StopBGM() {
    if (bgmSound) bgmSound->Stop();
}

void SoundController::PlayFXPredicPop() {
    if (isSound && fxSound1 && pop) fxSound1->PlayOneShot(pop);
}

void SoundController::PlayFXPredicSwap() {
    if (!isSound || !fxSound2 || !swap) return;
    // The clip is set on the source because a one-shot would not loop; it then runs until
    // StopFXPredicSwap.
    fxSound2->clip = swap;
    fxSound2->loop = true;
    fxSound2->Play();
}

void SoundController::StopFXPredicSwap() {
    if (!fxSound2) return;
    fxSound2->loop = false;
    fxSound2->Stop();
}

void SoundController::PlayFXCompleteBlessing() {
    if (isSound && fxSound1 && completeImage) fxSound1->PlayOneShot(completeImage);
}

}  // namespace Minigame::Tessarine
