#pragma once

#include <string>

#include "services/analytics/runtime/tracking/installversions/IInstallVersion.h"

namespace Corvid::Analytics::Runtime::Tracking::InstallVersions {

// The app version of the first start that asked for it ("install_version").
class InstallVersionController : public IInstallVersion {
public:
    static constexpr const char* kInstallVersionKey = "install_version";

    // The stored version; an empty one is filled from the running app's version.
    std::string GetInstallVersion() override;

    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& version);
};

}  // namespace Corvid::Analytics::Runtime::Tracking::InstallVersions
