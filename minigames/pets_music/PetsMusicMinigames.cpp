#include "minigames/pets_music/PetsMusicMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/pets_music/dogwoof/DogWoofSceneBuilder.h"

void RegisterPetsMusicMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_DOG_WOOF, Minigame::DogWoof::DogWoofSceneBuilder::Build);
}
