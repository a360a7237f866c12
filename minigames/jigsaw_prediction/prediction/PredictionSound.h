#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::Prediction {

// The prediction scene's effect player: the pop, the looping picture swap, the completion chime, the card
// drop and the button click. It reads the sound setting once when the scene starts.
class PredictionSound : public engine::Component {
public:
    static PredictionSound* Instance() { return instance_.get(); }

    bool isSound = true;
    engine::Ref<engine::AudioSource> fxSound;   // drop and button click
    engine::Ref<engine::AudioSource> fxSound1;  // pop and completion chime
    engine::Ref<engine::AudioSource> fxSound2;  // the looping swap
    engine::AudioClipRef drop, pop, swap, completeImage, clickButton;

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;

    void PlayDrop();
    void PlaySoundButton();
    void PlayFXPredicPop();
    void PlayFXPredicSwap();
    void PlayFXCompleteBlessing();
    // Stops the swap loop whatever the setting.
    void StopFXPredicSwap();

private:
    static inline engine::Ref<PredictionSound> instance_;
};

}  // namespace Minigame::Prediction
