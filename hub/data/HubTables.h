#pragma once

#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"
#include "hub/currency/D_Currency.h"
#include "hub/level/D_PlayerLevel.h"
#include "hub/unlock/DataLuckyWheel.h"
#include "hub/unlock/DataUnlockModeMinigame.h"

// The hub's editor tables: player levels and their rewards, the star reward per minigame, the avatar and
// frame catalogues, the mode unlocks, and the older gold screens' lucky wheel and skin rewards.
namespace HubTables {

const Quillo::Minigame::UserLevel::D_PlayerLevel& PlayerLevel();
const Quillo::Minigame::LobbyDecoration::D_Currency& Currency();
const D_Avatars& Avatars();
const D_Frames& Frames();
const Pelican::DataUnlockModeMinigame& UnlockModes();
const Pelican::DataLuckyWheel& LuckyWheel();
const Pelican::DataRewardEndGame& RewardsEndGame();

}  // namespace HubTables
