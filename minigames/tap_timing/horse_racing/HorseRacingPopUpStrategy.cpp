/*
 * Passes the popup's continue button on to the race manager, and does nothing when no horse race
 * is current.
 */
#include "minigames/tap_timing/horse_racing/HorseRacingPopUpStrategy.h"

#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"

namespace MiniGame::HorseRacing {

void HorseRacingPopUpStrategy::ContinueButton() {
    if (HorseRacingManager* m = HorseRacingManager::Instance()) m->ContinuePlaying();
}

}  // namespace MiniGame::HorseRacing
