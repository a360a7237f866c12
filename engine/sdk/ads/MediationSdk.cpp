/*
 * Turns ad formats and error codes into fixed text through two switches that return views of
 * string literals, so a result stays valid for the whole run and costs no allocation.
 */
#include "engine/sdk/ads/MediationSdk.h"

namespace engine::sdk {

std::string_view MediationSdk::FormatLabel(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::AppOpen:
            return "APPOPEN";
        case Format::Banner:
            return "BANNER";
        case Format::MRec:
            return "MREC";
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default label,
    // a compiler can warn when a new enumerator has no case.
    return "UNKNOWN";
}

std::string_view MediationSdk::ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "UNSPECIFIED";
        case ErrorCode::NoFill:
            return "NO_FILL";
        case ErrorCode::NetworkError:
            return "NETWORK_ERROR";
        case ErrorCode::Timeout:
            return "TIMEOUT";
        case ErrorCode::NotInitialized:
            return "NOT_INITIALIZED";
        case ErrorCode::AdNotReady:
            return "AD_NOT_READY";
        case ErrorCode::FullScreenAdAlreadyShowing:
            return "FULLSCREEN_AD_ALREADY_SHOWING";
        case ErrorCode::DisplayFailed:
            return "DISPLAY_FAILED";
    }
    return "UNKNOWN";
}

}  // namespace engine::sdk
