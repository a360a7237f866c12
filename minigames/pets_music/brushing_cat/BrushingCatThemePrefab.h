#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Minigame::BrushingCat {

class PlayerController;

// One interchangeable cat: the fur that counts when brushed, the head's art and poses, and the brush that
// goes with it. The manager places a copy under its theme parent and binds it to the brush and the head.
class BrushingCatThemePrefab : public engine::Component {
public:
    engine::Ref<engine::SceneObject> breathingTarget;
    std::vector<engine::Ref<engine::Image>> brushableImages;

    // Sprite mode: one head image that swaps its sprite per pose.
    engine::Ref<engine::Image> head;
    engine::SpriteRef spNormal, spGlare, spBite;
    engine::Vector2 normalHeadPosition;
    engine::Vector3 normalHeadScale{1, 1, 1};
    engine::Vector2 glareHeadPosition;
    engine::Vector3 glareHeadScale{1, 1, 1};
    engine::Vector2 biteHeadPosition{-8, 529};
    engine::Vector3 biteHeadScale{1.5f, 1.5f, 1.5f};

    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::RectTransform> targetPointBrushing;
    // Flying hair shown while the brush works on the fur.
    engine::Ref<engine::SceneObject> fxHair;

    engine::AudioClipRef audioBite, audioStare;
    bool isSoundIdle = false;
    engine::AudioClipRef audioIdle;

    // Object mode: three head objects, one per pose.
    bool isNotUseSprite = false;
    engine::Ref<engine::SceneObject> normalBrushing, glareBrushing, biteBrushing;

    // A ball the bite throws.
    bool isBall = false;
    engine::Ref<engine::SceneObject> ball;
    engine::Vector2 ballBitePosition;
    engine::Vector3 ballBiteScale{1.5f, 1.5f, 1.5f};
    float ballBiteMoveDuration = 0.45f;
};

}  // namespace Minigame::BrushingCat
