#pragma once

#include <optional>
#include <string>

#include "core/data/AdInfo.h"
#include "services/ads/UserType.h"

namespace Pelican {

// The saved values the ad layer reads and writes. They go through the player data store when the master
// scene holds one; before that (the loading scene) the same preference keys are used directly.
class AdPlayerData {
public:
    static bool IsNoAds();
    static bool IsShowMax();
    static bool CheckNoShowAds60sFirst();
    static void SetCheckNoShowAds60sFirst();
    static int GetUserType();
    // Stores the type and sets the analytics user property to its label ("USER_BUYER", ...).
    static void SetUserType(USER_TYPE type, const std::string& label);
    static void SaveAdInfo(const std::string& location, int adsType, const std::string& source);
    static std::optional<AdInfo> LoadAdInfo();
};

}  // namespace Pelican
