#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Pelican {

// The small popup that shows an item the player has just unlocked; claiming runs the caller's action.
class UIUnlockItem : public UICanvas {
public:
    engine::Image* imgItem = nullptr;
    engine::Button* btnClaim = nullptr;

    void Awake() override;
    // The caller shows the popup first.
    void Setup(const engine::SpriteRef& itemSprite, engine::Color color, std::function<void()> onClaim);
    void SetupNoAds();
    void HandleClickClaim();

private:
    std::function<void()> onClaim_;
};

}  // namespace Pelican
