#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/onet/BrainRotData.h"

namespace engine {
class AudioSource;
}

namespace Onet {

class OnetGame;

// The tile-matching scene's own sound player: effects on one source (a new effect cuts the one before),
// the brainrot songs beside them, and the music; sound and music switches of this scene only.
class AudioManager : public engine::Component {
public:
    static AudioManager* Instance();
    // The switches' events, raised with the new state, and the type of their handlers.
    using SoundStateChanged = std::function<void(bool)>;
    using MusicStateChanged = std::function<void(bool)>;
    static inline engine::Event<bool> OnSoundStateChanged;
    static inline engine::Event<bool> OnMusicStateChanged;

    engine::AudioClipRef buttonSound, matchSound, backgroundMusic, levelCompleteSound, gameOverSound,
        rewardSound, tapSound, starClaimSound, reshuffleSound, wrongSelect, popSound;
    engine::Ref<engine::AudioSource> soundEffectsSource;
    engine::Ref<engine::AudioSource> brainrotSoundSource;
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<BrainRotData> brainRotData;
    engine::Ref<OnetGame> gameManager;
    // The classic scene taps with its pop sound and plays music whatever the sound switch says.
    bool classic = false;
    bool isSoundOn = true;
    bool isMusicOn = true;

    void PlayButtonSound() { PlayEffect(buttonSound); }
    void PlayMatchSound() { PlayEffect(matchSound); }
    void PlayRewardSound() { PlayEffect(rewardSound); }
    void PlayGetStarSound() { PlayEffect(starClaimSound); }
    void PlayReshuffleSound() { PlayEffect(reshuffleSound); }
    void PlayLevelCompleteSound() { PlayEffect(levelCompleteSound); }
    void PlayGameOverSound() { PlayEffect(gameOverSound); }
    void PlayGameWrong() { PlayEffect(wrongSelect); }
    void PlayTapSoundEffect() { PlayEffect(classic ? popSound : tapSound); }
    void PlayBrainrotSound(const std::string& name);
    void PlayBackgroundMusic();
    void StopMusic();
    void SetSound(bool on);
    void SetMusic(bool on);
    bool IsSoundOn() const { return isSoundOn; }
    bool IsMusicOn() const { return isMusicOn; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayEffect(const engine::AudioClipRef& clip);
    bool registered_ = false;
    engine::Event<>::Token match_ = 0, win_ = 0, lose_ = 0;
};

}  // namespace Onet
