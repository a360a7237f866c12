/*
 * Checks each frame whether a flying ship has reached the port's left edge, which is 38.5 for a
 * port 2 wide centred at 39.5.
 */
#include "minigames/scream_chicken/platformer/SC_AirshipPort.h"

#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/platformer/SC_Airship.h"

namespace Quillo::Minigame::HoriEndless {

void SC_AirshipPort::Update() {
    SC_Airship* ship = incomingShip.get();
    if (!ship || !ship->IsActivated() || ship->IsFinised()) return;
    if (ship->transform()->position().x >= transform()->position().x - portSize.x / 2.0f) ship->ReachPort();
}

}  // namespace Quillo::Minigame::HoriEndless
