#pragma once

#include <memory>
#include <vector>

#include "core/data/TypeSkin.h"
#include "minigames/scream_chicken/common/MiniShop.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"

namespace engine {
class Engine;
}

// The platformer's authored content: themes, skin offers, the shop catalogue and the live event.
namespace Quillo::Minigame::HoriEndless::ScreamChickenContent {

constexpr int kMapsPerMode = 8;
// Template paths of the maps of a mode.
std::vector<std::string> MapPaths(SC_TypeLevel mode);
// Registers the map templates (and the sprites and effects they use) once per engine.
void RegisterMaps(engine::Engine& engine);

const std::vector<TypeTheme>& NormalThemes();
const std::vector<TypeTheme>& PrioritizedThemes();
constexpr int kPriorityPeriod = 5;
const std::vector<TypeSkin>& OfferSkins();
const std::vector<TypeSkin>& PrioritizedSkins();
const D_MiniShop& ShopCatalogue();
// The live event under key 0; a fresh copy (its run-time state lives with the scene).
std::shared_ptr<LiveOps::D_LiveOps> MakeLiveEvent();
// Tags the scene's task triggers count.
const LiveOps::D_Tag& TagWin();
const LiveOps::D_Tag& TagEventWin();
const LiveOps::D_Tag& TagEnemy();

}  // namespace Quillo::Minigame::HoriEndless::ScreamChickenContent
