#include "minigames/challenge/ChallengeMinigames.h"

#include "core/game/MinigameTable.h"

void RegisterChallengeMinigames(Pelican::MinigameTable&) {
    // The challenge games register here, in the order CHALLENGE play runs through them:
    // table.AddChallenge("word", "Hub Title", <Game>SceneBuilder::Build);
}
