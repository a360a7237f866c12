/*
 * Reads the user type from the preference store on each call; nothing here writes it, and an unset
 * key yields "default".
 */
#include "services/analytics/runtime/tracking/usertypes/UserTypeController.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::UserTypes {

std::string UserTypeController::UserType() {
    return RuntimePlatform::Prefs().GetString(USER_TYPE_KEY, "default");
}

}  // namespace Corvid::Analytics::Runtime::Tracking::UserTypes
