#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Minigame::Tessarine {

enum class TessaroSound { DealCards = 0, Drag = 1, Drop = 2, Pairing = 3, OpenCard = 4, Compelete = 5 };

// The family's sound player: music, the jigsaw's named card effects, the praise and the click, and the
// effects the prediction toys play through it. The effects stay silent while `holdEffects` says so (the
// jigsaw holds them during the first-ever deal, until the player's first drag). The settings are read
// once, when it is first enabled.
class SoundController : public engine::Component {
public:
    static constexpr float kOpenCardHold = 1.0f;
    static SoundController* Instance() { return instance_.get(); }

    bool isSound = true;
    bool isMusic = true;
    engine::Ref<engine::AudioSource> bgmSound, fxSound, fxSound1, fxSound2;
    engine::AudioClipRef bgm, dealCards, drag, drop, pairing, openCard, levelCompelete, like, AudioClickBtn,
        pop, swap, completeImage;
    std::vector<engine::AudioClipRef> soundList, soundLisutCamThan;
    bool flagOpenCard = false;
    std::function<bool()> holdEffects;

    void PlaySound(TessaroSound sound);
    void PlayFxSound(const engine::AudioClipRef& clip);
    void PlayFXOpenCard();
    void PlaySound(int index);
    void PlaySoundCamThan(int index);
    void PlaySoundButton();
    void PlayFxLike();
    void PlayBGM();
    void StopBGM();
    void PlayFXPredicPop();
    void PlayFXPredicSwap();
    void StopFXPredicSwap();
    void PlayFXCompleteBlessing();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SoundController> instance_;
    bool Muted() const;
};

}  // namespace Minigame::Tessarine
