#pragma once

#include <string>

namespace Corvid::Analytics::Runtime::Tracking::InstallVersions {

// Provider of the app version of the first start.
class IInstallVersion {
public:
    virtual ~IInstallVersion() = default;
    virtual std::string GetInstallVersion() = 0;
};

}  // namespace Corvid::Analytics::Runtime::Tracking::InstallVersions
