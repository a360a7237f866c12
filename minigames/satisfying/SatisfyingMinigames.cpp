/*
 * Connects the satisfying family to the shared systems: it enters each minigame's scene builder in
 * the table, under a level name or under the game's own word and title, and gives the end screens
 * a function that stores how a replay should continue. That function runs later, when an end
 * screen calls it, and reads the task from the loader at that moment.
 */
#include "minigames/satisfying/SatisfyingMinigames.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/game/MinigameTable.h"
#include "core/ui/EndScreenKit.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaSceneBuilder.h"
#include "minigames/satisfying/candy_fruit_rhythm/FruitStacksSceneBuilder.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxPlayer.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxSceneBuilder.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravindSceneBuilder.h"
#include "minigames/satisfying/toilet_picking/CrazyToiletManager.h"
#include "minigames/satisfying/toilet_picking/CrazyToiletSceneBuilder.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"
#include "minigames/satisfying/toilet_picking/ToiletPickingSceneBuilder.h"

void RegisterSatisfyingMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_DALGONA, Parvand::Game2::DalgonaSceneBuilder::Build);
    table.Add(LEVEL_NAME::LVL_MORAVIND, Quillo::Moravind::MoravindSceneBuilder::Build);
    table.AddChallenge(Parvand::Game9::LevelManager::kWord, Parvand::Game9::LevelManager::kTitle,
                       Parvand::Game9::FruitStacksSceneBuilder::Build);
    table.AddUnnamed(Quillo::Minigame::ToiletPicking::ToiletLevelManager::kWord,
                     Quillo::Minigame::ToiletPicking::ToiletPickingSceneBuilder::Build,
                     Quillo::Minigame::ToiletPicking::ToiletLevelManager::kTitle);
    table.AddUnnamed(Parvand::Game1::RythmBoxPlayer::kWord, Parvand::Game1::RythmBoxSceneBuilder::Build,
                     Parvand::Game1::RythmBoxPlayer::kTitle);
    table.AddUnnamed(Quillo::Minigame::CrazyToilet::CrazyToiletManager::kWord,
                     Quillo::Minigame::CrazyToilet::CrazyToiletSceneBuilder::Build,
                     Quillo::Minigame::CrazyToilet::CrazyToiletManager::kTitle);
    // A replay continues the task collection, with the lose screen at the task that was played.
    EndScreenKit::SetContinueFlagsWriter(
        LEVEL_NAME::LVL_MORAVIND, [](engine::PreferenceStore& prefs, bool withTaskIndex) {
            // Written on every call; the task index below is stored only when it is asked for, so
            // otherwise its old value stays.
            prefs.SetInt("continue_level_moravinth", 1);
            if (!withTaskIndex) return;
            Quillo::Moravind::LoadManager* loader = Quillo::Moravind::LoadManager::Instance();
            int index = 0;
            try {
                // A missing loader takes the same path as an unreadable index: a warning and task
                // 0.
                if (!loader) throw std::invalid_argument("no loader");
                // "12" gives 12. Text without a leading number, or a number too big for an int,
                // throws before the assignment, so index keeps its 0.
                index = std::stoi(loader->CurrentLevelInfo().levelId);
            } catch (const std::exception&) {
                engine::Log::Warning(
                    "The satisfying task being played has no readable index; continuing with 0.");
            }
            prefs.SetInt("continue_level_next_moravinth", index);
        });
}
