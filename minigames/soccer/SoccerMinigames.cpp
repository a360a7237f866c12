/*
 * Adds the soccer scene's builder to the minigame table and gives the shared end screens a
 * callback that sets a continue flag in the preferences.
 */
#include "minigames/soccer/SoccerMinigames.h"

#include <string>

#include "core/game/MinigameTable.h"
#include "core/ui/EndScreenKit.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerSceneBuilder.h"

void RegisterSoccerMinigames(Pelican::MinigameTable& table) {
    table.Add(LEVEL_NAME::LVL_SOCCER_WC, SoccerSceneBuilder::Build);
    // A replay goes straight back into the mode that was played.
    EndScreenKit::SetContinueFlagsWriter(LEVEL_NAME::LVL_SOCCER_WC, [](engine::PreferenceStore& prefs, bool) {
        SimpleLevelMenuManager* menu = SimpleLevelMenuManager::Instance();
        // Without a menu manager the mode counts as not campaign, and Continue_Level_Soccer_Pvp is
        // set.
        bool campaign = menu && menu->gameMode == SimpleLevelMenuManager::kModeCampaign;
        prefs.SetInt(std::string("Continue_Level_Soccer_") + (campaign ? "Campaign" : "Pvp"), 1);
    });
}
