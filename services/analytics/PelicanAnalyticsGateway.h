#pragma once

#include "core/gateways/AnalyticsGateway.h"

namespace Pelican {

// The core's way to the analytics layer: the analytics facade, the game service (remote configuration)
// and the level-event facade. Installed by the scene table at start-up.
AnalyticsGateway& PelicanAnalyticsGateway();

}  // namespace Pelican
