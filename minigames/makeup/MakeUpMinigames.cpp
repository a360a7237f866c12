#include "minigames/makeup/MakeUpMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/makeup/makeup/MakeUpSceneBuilder.h"

void RegisterMakeUpMinigames(Pelican::MinigameTable& table) {
    using TobiRK::Minigame::MakeUpASMR::MakeUpSceneBuilder;
    table.Add(LEVEL_NAME::LVL_MAKE_UP_HUMAN, MakeUpSceneBuilder::BuildHuman);
    table.Add(LEVEL_NAME::LVL_MAKE_UP_BODY, MakeUpSceneBuilder::BuildBody);
}
