/*
 * Gives each fetch status its enumerator's name as static text; a value outside the enum falls
 * past the switch and reads as "Failure".
 */
#include "engine/sdk/platform/AnalyticsBackend.h"

namespace engine::sdk {

const char* ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet:
            return "NoFetchYet";
        case FetchStatus::Pending:
            return "Pending";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
    }
    return "Failure";
}

}  // namespace engine::sdk
