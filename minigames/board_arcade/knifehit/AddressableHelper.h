#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
class SceneObject;
}

namespace KnifeHit::SamoLD {

// The knife game's way to the addressable assets: objects made from templates and assets loaded by
// address, handed over on a later frame, with a logged failure otherwise. Nothing in the game calls it; the
// knife and the boards are made by the scene.
class AddressableHelper {
public:
    using ObjectDone = std::function<void(engine::SceneObject*)>;
    using Failed = std::function<void()>;

    static void InstantiateAsync(engine::Engine& engine, const std::string& address, engine::Vector3 position,
                                 engine::Quaternion rotation, ObjectDone onSuccess, Failed onFailure);

    // T is a sprite or an audio clip.
    template <typename T>
    static void LoadAssetAsync(engine::Engine& engine, const std::string& address,
                               std::function<void(std::shared_ptr<T>)> onSuccess, Failed onFailure) {
        engine::Engine* e = &engine;
        engine.dispatcher().Post(
            [e, address, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
                std::shared_ptr<T> asset = Find<T>(*e, address);
                if (!asset) {
                    engine::Log::Error("Load Asset Failed: " + address);
                    if (onFailure) onFailure();
                    return;
                }
                if (onSuccess) onSuccess(asset);
            });
    }

    // Lets go of a loaded asset; an object made by InstantiateAsync is destroyed.
    template <typename T>
    static void Release(std::shared_ptr<T>& asset) {
        asset.reset();
    }
    static void Release(engine::SceneObject* instance);

private:
    template <typename T>
    static std::shared_ptr<T> Find(engine::Engine& engine, const std::string& address);
};

template <>
inline std::shared_ptr<engine::Sprite> AddressableHelper::Find(engine::Engine& engine,
                                                               const std::string& address) {
    return engine::SpriteLibrary::Of(engine).Find(address);
}

template <>
inline std::shared_ptr<engine::AudioClip> AddressableHelper::Find(engine::Engine& engine,
                                                                  const std::string& address) {
    return engine::AudioClipLibrary::Of(engine).Find(address);
}

}  // namespace KnifeHit::SamoLD
