#include "minigames/soccer/SoccerMinigames.h"

#include <string>

#include "core/game/MinigameTable.h"
#include "core/ui/EndScreenKit.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/soccer/SimpleLevelMenuManager.h"

void RegisterSoccerMinigames(Pelican::MinigameTable&) {
    // A replay goes straight back into the mode that was played.
    EndScreenKit::SetContinueFlagsWriter(LEVEL_NAME::LVL_SOCCER_WC, [](engine::PreferenceStore& prefs, bool) {
        SimpleLevelMenuManager* menu = SimpleLevelMenuManager::Instance();
        bool campaign = menu && menu->gameMode == Soccer::GameMode::SINGLE;
        prefs.SetInt(std::string("Continue_Level_Soccer_") + (campaign ? "Campaign" : "Pvp"), 1);
    });
}
