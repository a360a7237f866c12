#pragma once

#include <array>

namespace Corvid::Extensions::Firebase {

// Impression count and revenue sums per threshold for the impression-threshold events.
class FirebaseAdsPref {
public:
    static constexpr std::array<int, 3> Thresholds = {3, 5, 10};
    static constexpr const char* kCountKey = "FirebaseAdsThresholdCount";

    static int AdsThresholdCount();
    static void SetAdsThresholdCount(int count);
    // Revenue summed since the last threshold event of `threshold` ("FirebaseAdsThreshold_{0}").
    static float GetRevenueInThreshold(int threshold);
    static void SetRevenueInThreshold(int threshold, double revenue);
};

}  // namespace Corvid::Extensions::Firebase
