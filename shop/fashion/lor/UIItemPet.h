#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Pelican::LeftOrRight {

// The pet offer of the dress-up mode, and the slot that shows the pet taken.
class UIItemPet : public UICanvas {
public:
    engine::SceneObject* content = nullptr;
    engine::Image* iconPet = nullptr;
    engine::SceneObject* iconAd = nullptr;
    engine::Button* btnClick = nullptr;
    engine::ParticleSystem* fxBreak = nullptr;
    std::function<void()> OnHandleClickSelect;

    // Where the break particles sit (the element itself without them).
    engine::Vector3 Pos() const;
    bool ClosesOnBack() const override { return false; }
    void Awake() override;
    void Setup(const engine::SpriteRef& icon, std::function<void()> onSelect);
    void OnClickSelect();
    void RewardPet();
};

}  // namespace Pelican::LeftOrRight
