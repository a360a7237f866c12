#pragma once

namespace Pelican {

// The native-ad slots, in the order of the native-ad manager's list.
enum class PlacementAdsNative : int {
    AOA = 0,
    NATIVE_INTER = 1,
    NATIVE_COLLAB_1 = 2,
    NATIVE_COLLAB_2 = 3,
    BANNER = 4,
    COLLAP_FASHION_MODE = 5,
};

inline constexpr int kNativeSlotCount = 6;

}  // namespace Pelican
