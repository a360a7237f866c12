#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine
namespace Quillo::Minigame::StickBridge {
class SBridge_SoundController;
}

namespace OnelineGame {

enum class AudioClipType {
    LevelStart = 0,
    LevelSuccess = 1,
    LevelUp = 2,
    LightsOff = 3,
    LightsOn = 4,
    PlacePipe = 5
};

struct AudioStruct {
    AudioClipType type = AudioClipType::LevelStart;
    engine::AudioClipRef clip;
};

// The puzzle's sounds: the level-start and success clips, one volume the player toggles, and a note for
// every step of the stroke, running through the board's random instrument forwards or backwards.
class AudioManager : public engine::Component {
public:
    static constexpr const char* kVolumeKey = "soundVolume";
    static AudioManager* instance;

    engine::Ref<Quillo::Minigame::StickBridge::SBridge_SoundController> sBridge_SoundController;
    int indexSound = 0;
    int dir = 1;
    std::string sprSoundOn = "OneLine_SoundOn";
    std::string sprSoundOff = "OneLine_SoundOff";
    // The sound button shows these.
    std::string sprMusicOn = "OneLine_SoundOn";
    std::string sprMusicOff = "OneLine_SoundOff";
    std::map<AudioClipType, engine::AudioClipRef> audioDic;
    std::vector<engine::Ref<engine::AudioSource>> listAudioSourcePlacePipe;
    std::vector<AudioStruct> listAudioStruct;
    float soundVolume = 1.0f;
    engine::Ref<engine::AudioSource> AS_SOUND;
    engine::Ref<engine::AudioSource> AS_MUSIC;
    engine::Ref<engine::Button> bSound;  // the scene manager's sound button

    void PlaySound(AudioClipType type);
    // A new board: the first note, a random direction and a random instrument.
    void SetupSound();
    // The next note of the stroke.
    void PlaySoundPipe();
    void ChangeSoundStatus();
    void ChangeMusicStatus() { ChangeSoundStatus(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSoundButton();
};

}  // namespace OnelineGame
