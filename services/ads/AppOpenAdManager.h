#pragma once

namespace Pelican {

// A plain holder whose flag the ad manager clears whenever it shows a full-screen ad; app-open ads
// themselves come from the mediation controller.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    bool IsShowAds = true;
};

}  // namespace Pelican
