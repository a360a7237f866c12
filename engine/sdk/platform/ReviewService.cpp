/*
 * Gives each review error code its own name as text. The switch has no default case, so a number
 * outside the enumeration passes it and reads as InternalError.
 */
#include "engine/sdk/platform/ReviewService.h"

namespace engine::sdk {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

}  // namespace engine::sdk
