#pragma once

#include "engine/core/Event.h"

namespace Pelican {

// Starts the ad network SDK once and announces when it is ready.
class GoogleMobileAdsController {
public:
    static void Init();
    static bool IsReady();
    static engine::Event<>& OnGoogleMobileAdsInitialized();
};

}  // namespace Pelican
