#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "core/SharedEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Pelican::VintorSoccer {

enum class GameSound : int {
    BALL_IMPACT_BALL = 0,
    BALL_IMPACT_BOUNCY,
    BALL_IMPACT_GOALPOST,
    BALL_IMPACT_GROUND,
    BALL_IMPACT_WOOD,
    ENEMY_IMPACT,
    SCORE_GOAL,
    GOAL,
    BALL_KICK,
    KO_WHISTLE,
    FT_WHISTLE,
    STD_LOOP,
    STD_GOAL,
    STD_NOTGOAL,
    BOOSTER_UPSIZE,
    BOOSTER_SHRINKSIZE,
    BOOSTER_DYNAMITE,
    PVP_START_GAME,
    WARNING_TIMER,
    IMPACT_KEY,
    EXPLOSION_SCAN,
};
inline constexpr int kGameSoundCount = 21;

// The soccer's own effect and music player: one clip per GameSound, effects on fxSound, the stadium loop
// on the music source with a fade. It takes the core sound and music settings at its first frame.
class SoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> fxSound;
    engine::Ref<engine::AudioSource> fxSound2;
    engine::Ref<engine::AudioSource> fxSoundFootStep;
    engine::AudioMixerGroupRef audioMixer;  // the bus the scene routes its sources to
    std::array<engine::AudioClipRef, kGameSoundCount> clips{};
    float bgVol = 1.0f;
    bool isPlayFootStep = false;

    static SoundController* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SettingFxSound(bool on);
    void SettingMusic(bool on);
    void PlayFxSound(GameSound sound);
    void PlayFxSound(const engine::AudioClipRef& clip);
    // Any other enumeration is not a sound of this player: rejected with an error.
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void PlayFxSound(E value) {
        Reject(std::to_string(static_cast<long long>(value)).append(" is not supported"));
    }
    void PlayBGM(const engine::AudioClipRef& clip);
    void StopSound(GameSound sound);
    void StopSound(LevelResult) { StopFxSound(); }
    void StopSound(TypeSoundIngame) { StopFxSound(); }
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void StopSound(E value) {
        Reject(std::to_string(static_cast<long long>(value)).append(" is not supported"));
    }
    void StopFxSound();

    // Plays an effect through the live player; nothing without one.
    static void Play(GameSound sound) {
        if (SoundController* s = Instance()) s->PlayFxSound(sound);
    }

private:
    static void Reject(const std::string& message);
    engine::Routine FadeMusicOut();
    static inline engine::Ref<SoundController> instance_;
    engine::RoutineHandle fade_;
};

}  // namespace Pelican::VintorSoccer
