#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Pelican {

// Icons that pop up at a start point, fly to a destination, turn upright and shrink away, pulsing a target
// icon when they arrive; the first to land runs the landing callback.
class IconFlyingFx : public engine::Component {
public:
    engine::SceneObject* parentStartIcons = nullptr;
    engine::Transform* targetShakeIcon = nullptr;
    engine::Transform* targetPosition = nullptr;
    std::vector<engine::Image*> presetIcons;

    void PlayFX();
    void PlayFx(const std::vector<engine::SpriteRef>& sprites);
    void PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position,
                engine::Vector3 destination);
    void PlayFx(const engine::SpriteRef& sprite, engine::Transform* shakeTarget, engine::Vector3 position,
                engine::Vector3 destination, std::function<void()> callback);
    void PlayFx(const engine::SpriteRef& sprite, engine::Vector3 position, engine::Vector3 destination,
                std::function<void()> callback);
    void SetTargetShakeIcon(engine::Transform* target) { targetShakeIcon = target; }
    void SetTargetPosition(engine::Vector3 destination);
    bool IsPlaying() const { return false; }
    void ResetPoint();

    void Awake() override;

private:
    void Play(int count);
    struct Preset {
        engine::Vector2 anchoredPosition;
    };
    std::vector<Preset> presets_;
    std::function<void()> completeAction_;
};

}  // namespace Pelican
