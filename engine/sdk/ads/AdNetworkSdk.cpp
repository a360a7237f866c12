#include "engine/sdk/ads/AdNetworkSdk.h"

#include <algorithm>

namespace engine::sdk {

AdNetworkSdk::AdSize AdNetworkSdk::AdSize::AnchoredAdaptive(int width) {
    // Phones get a strip of about a seventh of the width, within the usual 50 to 90 units.
    int height = std::clamp(width * 15 / 100, 50, 90);
    return AdSize{width, height};
}

const char* AdNetworkSdk::ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "UNKNOWN";
        case ConsentStatus::NotRequired:
            return "NOT_REQUIRED";
        case ConsentStatus::Required:
            return "REQUIRED";
        case ConsentStatus::Obtained:
            return "OBTAINED";
    }
    return "UNKNOWN";
}

}  // namespace engine::sdk
