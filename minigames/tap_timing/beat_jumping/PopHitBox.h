#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"
#include "minigames/tap_timing/core/RingTargets.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The block over a jump ring: a judged jump bounces it, fades it and releases a coin (red for a nice
// jump); the ring goes once the bounce ends.
class PopHitBox : public engine::Component {
public:
    float bounceHeight = 0.2f;
    float bounceDuration = 0.15f;
    float fadeDuration = 1.0f;
    engine::Ref<engine::SceneObject> parent;
    bool isHit = false;
    engine::Material* blockMaterial = nullptr;
    engine::Color originalColor = engine::Color::white();
    engine::Vector3 originalPos{};
    engine::Ref<engine::MeshRenderer> boxRenderer;

    void OnEnable() override;
    void PlayBlockAnimation(bool isNice);

private:
    bool taken_ = false;
};

// A jump ring: its block answers the judged jump.
class BeatJumpZone : public JumpZone {
public:
    engine::Ref<PopHitBox> hitBox;
    void PopBox(bool isNice) override;
};

}  // namespace MiniGame::HorseRacing
