#pragma once

// Holder of the ad manager's show types.
class AdEnums {
public:
    enum class ShowType : int {
        NO_AD = 0,
        INTERSTITIAL = 1,
        VIDEO_REWARD = 2,
        BANNER = 3,
        INTERSTITIAL_REWARD = 4
    };
};
