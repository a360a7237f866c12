#include "minigames/challenge/ChallengeMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/challenge/xray/XRaySceneBuilder.h"

void RegisterChallengeMinigames(Pelican::MinigameTable& table) {
    using namespace Challenge;
    table.AddChallenge(XRay::XRaySceneBuilder::kWord, XRay::XRaySceneBuilder::kTitle,
                       XRay::XRaySceneBuilder::Build);
}
