/*
 * Plays the scene's effects through three sources, so that stopping the looping swap cuts off none
 * of the one-shots. Start reads the setting into isSound, a missing key counting as on, and every
 * play method stays silent while it is false.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Minigame::Prediction {

void PredictionSound::Start() {
    isSound = engine().prefs().GetInt("SoundSetting", 1) == 1;
}

// Lets go only if the pointer is still this object, so an instance that took over in Awake keeps
// its place.
void PredictionSound::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void PredictionSound::PlayDrop() {
    if (isSound && fxSound && drop) fxSound->PlayOneShot(drop);
}

void PredictionSound::PlaySoundButton() {
    if (isSound && fxSound && clickButton) fxSound->PlayOneShot(clickButton);
}

void PredictionSound::PlayFXPredicPop() {
    if (isSound && fxSound1 && pop) fxSound1->PlayOneShot(pop);
}

void PredictionSound::PlayFXPredicSwap() {
    if (!isSound || !fxSound2) return;
    fxSound2->clip = swap;
    fxSound2->loop = true;
    fxSound2->Play();
}

void PredictionSound::PlayFXCompleteBlessing() {
    if (isSound && fxSound1 && completeImage) fxSound1->PlayOneShot(completeImage);
}

void PredictionSound::StopFXPredicSwap() {
    if (!fxSound2) return;
    fxSound2->loop = false;
    fxSound2->Stop();
}

}  // namespace Minigame::Prediction
