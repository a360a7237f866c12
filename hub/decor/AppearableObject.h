#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class InteractableObject;

// A piece of furniture that animates in when its object is bought: any of a skeleton fade, a sprite fade,
// a scale from `initialScale`, a local move from `initialPos`, and an effect, all over `animDuration`.
class AppearableObject : public engine::Component {
public:
    float animDuration = 0.5f;
    bool isMecanim = false;
    engine::Ref<engine::SkeletonAnimation> skeletonMecanim;
    bool isSpriteRender = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isScale = false;
    engine::Ref<engine::SceneObject> targetScaler;
    float initialScale = 1.2f;
    float defaultScale = 1.0f;
    engine::Ease easeScale = engine::Ease::Linear;
    bool isAlpha = false;
    float initialAlpha = 0.0f;
    float defaultAlpha = 1.0f;
    engine::Ease easeAlpha = engine::Ease::Linear;
    bool isTriggerAfterAnim = false;
    engine::Ref<InteractableObject> interactableObject;
    bool isLocalPos = false;
    engine::Ref<engine::SceneObject> targetPoser;
    engine::Vector3 initialPos;
    engine::Vector3 defaultPos;
    engine::Ease easePos = engine::Ease::Linear;
    bool isEffectAppear = false;
    engine::Ref<engine::SceneObject> fxAppear;
    float tmpAlpha = 0.0f;

    void Appear();
    void TweenAlpha(float targetAlpha, float duration);
    void SetColor();

private:
    engine::TweenHandle tweenMecanim;
};

}  // namespace Quillo::Minigame::LobbyDecoration
