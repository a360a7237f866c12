#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace Pelican {

// Starts the ad network SDK once at start-up and announces on the main thread when it is ready. A failed
// start may be tried again. The state belongs to the running engine, so each engine starts afresh.
class GoogleMobileAdsController {
public:
    static void Init();
    static void InitializeGoogleMobileAds();
    static void OpenAdInspector();
    // No value: not started; false: starting; true: ready.
    static std::optional<bool> _isInitialized();
    static bool IsReady();
    static engine::Event<>& OnGoogleMobileAdsInitialized();
};

}  // namespace Pelican
