#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class MiniShop;
class PlayerSkinChanger;

// The pieces the scream-chicken scenes share: the skins' pictures, a UI chicken whose look follows a skin,
// and the mini shop's carousel that the control choosers of the platformer and the bridge game embed.
namespace MiniShopBuilder {

// A steady colour per index, spread around the colour wheel.
engine::Color Hue(int i);
// The pictures the mini shop shows: every chicken skin ("chicken_skin_" and the skin's name) and the
// special items' icons.
void RegisterSprites(engine::Engine& engine);
PlayerSkinChanger* UiChicken(engine::SceneObject* parent, const std::string& name, engine::UiPlacement at);
// The carousel of the mini shop catalogue with its stock, arrows and six action buttons, centred at y
// under the parent. The event button opens the live event through openLiveEvent; without one (outside
// the platformer), or when it finds no event running, the button only tells that the event is not running.
MiniShop* Build(engine::SceneObject* parent, std::function<bool()> openLiveEvent, float y = 200.0f);

}  // namespace MiniShopBuilder

}  // namespace Quillo::Minigame::HoriEndless
