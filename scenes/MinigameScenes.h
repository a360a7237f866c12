#pragma once

#include "core/data/DataLevel.h"
#include "core/game/MinigameTable.h"

namespace Pelican {

// The app's minigame table, filled once by every family's registrations.
const MinigameTable& Minigames();
// The builder of a minigame's scene; a minigame not built yet gets a small placeholder scene whose level
// manager registers with the game manager, so that the whole hub list can be walked.
SceneBuilder MinigameSceneBuilder(int levelName);
// The hub's minigame record with a tile for every unnamed entry after the LEVEL_NAME tiles (tile value
// kLevelNameCount + i for entry i, its title and icon appended to the lists by value).
const DataLevel& HubListWithUnnamed();
void BuildPlaceholderMinigame(engine::Scene& scene, int levelName);

}  // namespace Pelican
