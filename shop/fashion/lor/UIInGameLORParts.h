#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "shop/fashion/lor/UIInGameLOR.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Pelican::LeftOrRight {

class UIItemOptionLOR;
class UIItemPet;

// The parts of the choice screen built in code: its room themes, the garment bubbles and the pet elements.
namespace UIInGameLORParts {

// The looks of the room, one drawn each time the screen shows.
std::vector<UIInGameLOR::Theme> Themes();
// A one-shot burst of particles under the parent, ready to play.
engine::ParticleSystem* Burst(engine::SceneObject* parent, const std::string& name, engine::Color color,
                              engine::Vector2 at = {0, 0});
// A garment bubble at the left or right of the screen.
UIItemOptionLOR* Bubble(engine::SceneObject* root, bool left);
// The pet offer (clickable, with its video badge) or the pet slot at the top.
UIItemPet* Pet(engine::SceneObject* root, const std::string& name, engine::Vector2 pos, bool clickable);

}  // namespace UIInGameLORParts

}  // namespace Pelican::LeftOrRight
