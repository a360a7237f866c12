/*
 * Hands the popup's continue press to the game manager, and does nothing while there is no
 * manager.
 */
#include "minigames/tap_timing/pierce_fruit/PierceFruitStrategy.h"

#include "minigames/tap_timing/pierce_fruit/PierceFruitGameManager.h"

namespace MiniGame::HorseRacing {

void PierceFruitStrategy::ContinueButton() {
    if (PierceFruitGameManager* m = PierceFruitGameManager::Instance()) m->ContinuePlaying();
}

}  // namespace MiniGame::HorseRacing
