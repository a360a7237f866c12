#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

// A ball skin with its trail: on the shot ball, and bouncing in the shop.
class Baller_BallVisual : public engine::Component {
public:
    bool isUi = true;
    engine::Ref<engine::SceneObject> rawImage;
    engine::Ref<engine::SceneObject> ball;
    engine::Ref<engine::SceneObject> shadow;
    engine::Ref<engine::SpriteRenderer> ballVisual;
    engine::Ref<engine::Image> ballImage;  // the shop's ball, drawn in the UI
    float yEnd = -2.5f;
    std::vector<engine::Ref<engine::SceneObject>> arrTrails;
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    engine::Ref<engine::SceneObject> currentTrail;
    int shownIndex = -1;

    void OnEnable() override;
    void OnDisable() override;

    // The hub's try-out ball when one is set, else the equipped ball.
    void Refresh();
    void Change(int index);
    void Toggle(bool on);

private:
    engine::TweenHandle bounceTween_;
    engine::TweenHandle scaleTween_;
    float startY_ = 0.0f;
};

}  // namespace Pelican::VintorSoccer
