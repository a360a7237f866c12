#pragma once

#include <string>
#include <type_traits>

#include "core/SharedEnums.h"
#include "core/Singleton.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenHandle.h"

namespace Pelican {

// The core sound player of the whole app: hub and lobby music, the button click, win and lose jingles,
// reward and star sounds, a looping effect and the effects named by GameSound. It honours the sound and
// music settings and survives scene loads.
class SoundManager : public Singleton<SoundManager> {
public:
    static SingletonAttribute Attribute() { return {"SoundManager", true}; }
    static constexpr const char* kTypeName = "Pelican.SoundManager";

    engine::Ref<SoundData> soundData;
    engine::Ref<engine::AudioSource> bgMusic;
    engine::Ref<engine::AudioSource> fxSound;
    engine::Ref<engine::AudioSource> fxSound2;
    engine::Ref<engine::AudioSource> fxSoundFootStep;
    float bgVol = 1.0f;
    bool isPlayFootStep = false;

    void Start() override;

    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    void SetUpChickenSound(bool isOn);
    void PlayBGM(const engine::AudioClipRef& clip);
    void PlayBGM(int index);
    void PlayBGMDecor(const engine::AudioClipRef& clip) { PlayBGM(clip); }
    void PlayBGMIng(const engine::AudioClipRef& clip) { PlayBGM(clip); }

    void PlayFxSound(GameSound sound);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(const engine::AudioClipRef& clip);
    // Any other enumeration is not a sound of this player.
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void PlayFxSound(E value) {
        NotSupported(EnumText(value));
    }
    // Playing an identifier on a given source is not supported for any value.
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void PlayFxSound(E value, engine::AudioSource*) {
        NotSupported(EnumText(value));
    }
    void PlayFxSound2(const engine::AudioClipRef& clip);
    void PlayFxSoundDecor(const engine::AudioClipRef& clip) { PlayFxSound2(clip); }
    void PlaySoundWin();
    void PlaySoundLose();

    void StopSound(GameSound sound);
    void StopSound(LevelResult) { StopFxSound(); }
    void StopSound(TypeSoundIngame) { StopFxSound(); }
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void StopSound(E value) {
        NotSupported(EnumText(value));
    }
    void StopFootStep();
    void StopFxSound();
    void StopFxSound2();
    void PlaySoundLoop(const engine::AudioClipRef& clip);
    void PlaySoundButton();
    // The button click of every screen; silent when no sound player exists.
    static void PlayClick() {
        if (SoundManager* sound = Instance()) sound->PlaySoundButton();
    }
    void PlaySoundBubble();
    void PlaySoundReward();
    void PlaySoundCamThan(int n);
    void PlaySound5sOnly();
    void PlaySoundStampIn();
    void PlaySoundStampFly();
    void PlaySoundSpin() {}
    bool IsOnVibration() const;

private:
    template <typename E>
    static std::string EnumText(E value) {
        if constexpr (requires { ToString(value); }) {
            return std::string(ToString(value));
        } else {
            return std::to_string(static_cast<long long>(value));
        }
    }
    static void NotSupported(const std::string& name);
    static void OutOfRange(const std::string& name);
    void OneShot(engine::AudioSource* source, const engine::AudioClipRef& clip);
    void FadeMusicOutAndStop();

    engine::TweenHandle musicFade_;
};

}  // namespace Pelican
