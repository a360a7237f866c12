#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/kits/horse_racing/SoundData.h"
#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The effect player addressed by sound name, shared by the board, arcade and tap-timing minigames. The first
// player created in a scene becomes the static instance and lends its own source to the static calls.
class SoundManager : public engine::Component {
public:
    std::shared_ptr<const MiniGame::HorseRacing::SoundData> SoundData;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioLoop;
    engine::Ref<engine::AudioSource> audioLoopCustom;
    engine::Ref<engine::AudioSource> backGroundSound;

    // A "SoundManager" object in the scene with its own source and a table holding the given effects, each
    // with the one clip of its name from the engine's clip library.
    static SoundManager* Build(engine::Scene& scene,
                               const std::vector<std::pair<SoundEffect, const char*>>& effects);

    static SoundManager* instance() { return instance_.get(); }
    static bool isSound() { return isSound_; }

    static void PlaySound(SoundEffect sound, engine::AudioSource* source = nullptr, float volume = 1.0f,
                          int indexSound = -1);
    static void PlaySoundCustom(const engine::AudioClipRef& clip, engine::AudioSource* source = nullptr,
                                float volume = 1.0f, int indexSound = -1);
    static void PlaySoundLoopCustom(const engine::AudioClipRef& clip, float volume, int indexSound);
    static void StopSoundLoopCustom();
    static void PlaySoundLoop(SoundEffect sound, int indexSound, float volume);
    static void StopSoundLoop(float fadeDuration);
    void PlayBackGroundMusic(bool isPlay);

    void Awake() override;
    void Start() override;

private:
    static void FadeOutAndStop(engine::AudioSource* source, float seconds);
    static inline engine::Ref<SoundManager> instance_;
    static inline bool isSound_ = true;
};

}  // namespace MiniGame::HorseRacing
