/*
 * Refreshes the visual of the campaign's kicker, reached from the level through its player. Each
 * link may be absent, and the call then ends quietly.
 */
#include "minigames/soccer/rewards/CampaignKickerLook.h"

#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void RefreshCampaignKickerLook() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    // The mode is checked first, so in other modes the level is not even looked up.
    if (!hub || hub->gameMode != SimpleLevelMenuManager::kModeCampaign) return;
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (level && level->player && level->player->Baller()) level->player->Baller()->RefreshVisual();
}

}  // namespace Pelican::VintorSoccer
