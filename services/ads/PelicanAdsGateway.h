#pragma once

#include "core/gateways/AdsGateway.h"

namespace Pelican {

// The core's way to the ad layer: the ad facade, the ad manager and the native-ad manager of the master
// scene. Installed by the scene table at start-up.
AdsGateway& PelicanAdsGateway();

}  // namespace Pelican
