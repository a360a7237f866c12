#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Scene;
}  // namespace engine

namespace Challenge {

// A challenge game's own small sound component: one source, muted while the sound setting is off, on
// which each of the game's named clips plays once. A game derives one with an operation per clip.
class GameSoundPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override { ApplySoundSetting(); }
    // Mutes the source while the sound setting is off.
    void ApplySoundSetting();

    // The scene's player of type Player on an object of its own, with a source that does not play on
    // waking.
    template <class Player>
    static Player* Create(engine::Scene& scene, const std::string& name) {
        return CreateOn<Player>(NewObject(scene, name));
    }
    // The clip of that name from the engine's clip library.
    engine::AudioClipRef Clip(const std::string& name) const;

protected:
    void PlayOnce(const engine::AudioClipRef& clip);

private:
    static engine::SceneObject* NewObject(engine::Scene& scene, const std::string& name);
    static engine::AudioSource* AddSource(engine::SceneObject* obj);
    template <class Player>
    static Player* CreateOn(engine::SceneObject* obj) {
        engine::AudioSource* source = AddSource(obj);
        auto* player = obj->AddComponent<Player>();
        player->audioSource = source;
        player->ApplySoundSetting();
        return player;
    }
};

// A game's sound player that the game's pieces reach through `Instance`: the last one woken, cleared when
// it goes.
template <class Self>
class InstancedSoundPlayer : public GameSoundPlayer {
public:
    static inline Self* Instance = nullptr;

    void Awake() override {
        Instance = static_cast<Self*>(this);
        GameSoundPlayer::Awake();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Challenge
