#pragma once

#include "core/gateways/HubGateway.h"

namespace Pelican {

// What the hub answers to the core and the service rooms. Installed by the scene table at start-up.
HubGateway& HubRoomGateway();

}  // namespace Pelican
