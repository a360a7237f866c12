/*
 * Fills the minigame table with the brainrot, merge and voice game scenes. Each LEVEL_NAME value
 * is paired with the Build function of a scene builder; the functions are only handed over, so
 * registering makes no scene. The one game without a level name is added under its own word and
 * title instead.
 */
#include "minigames/brainrot_voice/BrainrotVoiceMinigames.h"

#include "core/game/MinigameTable.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotHostSceneBuilder.h"
#include "minigames/brainrot_voice/chicken_road/ChickenRoadSceneBuilder.h"
#include "minigames/brainrot_voice/doremi/DoReMi2DSceneBuilder.h"
#include "minigames/brainrot_voice/doremi3d/DoReMi3DSceneBuilder.h"
#include "minigames/brainrot_voice/merge/MergeSceneBuilder.h"
#include "minigames/brainrot_voice/mix/BrainrotMixSceneBuilder.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeSceneBuilder.h"

void RegisterBrainrotVoiceMinigames(Pelican::MinigameTable& table) {
    // Both themes also take their turn in CHALLENGE play (a score target against the countdown).
    table.AddChallenge(LEVEL_NAME::LVL_MERGE_ANIMAL, Minigame::MergeBrainrot::MergeSceneBuilder::BuildFruit);
    // Both merge levels come from the same builder class; the function passed, BuildFruit or
    // BuildBrainrot, is what selects the theme.
    table.AddChallenge(LEVEL_NAME::LVL_BRAINROT_MERGE,
                       Minigame::MergeBrainrot::MergeSceneBuilder::BuildBrainrot);
    // Levels added with plain Add are registered without the challenge turn that the two merge
    // themes get.
    table.Add(LEVEL_NAME::LVL_BRAINROT_MIX, TobiRK::Minigame::BrainrotMix::BrainrotMixSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_BRAINROT_BATTLE,
              TobiRK::Minigame::BrainRot::Minigames::BrainrotHostSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_DO_RE_MI, DoReMi3DSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_SAVE_DOGE, TobiRK::SaveDoge::SaveDogeSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_CHICKEN_ROAD, TobiRK::Minigame::ChickenRoad::ChickenRoadSceneBuilder::Build);
    // The side-scrolling voice runner of the same minigame has no LEVEL_NAME value of its own.
    table.AddUnnamed(TobiRK::Minigame::DoReMi::DoReMi2DSceneBuilder::kWord,
                     TobiRK::Minigame::DoReMi::DoReMi2DSceneBuilder::Build,
                     TobiRK::Minigame::DoReMi::DoReMi2DSceneBuilder::kTitle);
}
