/*
 * Remembers the app version seen at the first request, so that later updates do not change the
 * answer. Nothing is written until GetInstallVersion runs; InstallVersion alone just reads the
 * store and gives an empty string when nothing is saved.
 */
#include "services/analytics/runtime/tracking/installversions/InstallVersionController.h"

#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::InstallVersions {

std::string InstallVersionController::InstallVersion() {
    return RuntimePlatform::Prefs().GetString(kInstallVersionKey, "");
}

void InstallVersionController::SetInstallVersion(const std::string& version) {
    RuntimePlatform::Prefs().SetString(kInstallVersionKey, version);
}

std::string InstallVersionController::GetInstallVersion() {
    std::string stored = InstallVersion();
    if (!stored.empty()) return stored;
    std::string current = RuntimePlatform::Services().device().AppVersion();
    SetInstallVersion(current);
    return current;
}

}  // namespace Corvid::Analytics::Runtime::Tracking::InstallVersions
