/*
 * Passes the popup's continue button to the running beat jumping manager, and does nothing when
 * there is none.
 */
#include "minigames/tap_timing/beat_jumping/JumpingQuabiPopUpStrategy.h"

#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"

namespace MiniGame::HorseRacing {

void JumpingQuabiPopUpStrategy::ContinueButton() {
    if (JumpingQuabiGameManager* m = JumpingQuabiGameManager::Instance()) m->ContinuePlaying();
}

}  // namespace MiniGame::HorseRacing
