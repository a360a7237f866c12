#pragma once

#include <string>

#include "core/SharedEnums.h"

namespace Pelican {

// What the core asks of the analytics layer (events, level events, remote configuration). The analytics
// room installs its implementation at start-up; until it does every event is dropped and every remote value
// is its default.
class AnalyticsGateway {
public:
    virtual ~AnalyticsGateway() = default;

    static AnalyticsGateway& Get();
    static void Install(AnalyticsGateway* gateway);

    virtual void LogEventByName(const std::string&) {}
    virtual void LogEventByNameMKT(const std::string&) {}
    virtual void SetUserProperty(const std::string&, const std::string&) {}
    virtual void LogSelectContent(const std::string&, const std::string&) {}
    // A remote-config value; the default while the configuration is not running.
    virtual bool GetBoolValue(const std::string&, bool defaultValue) { return defaultValue; }

    virtual void StartLevelEvent(int, bool) {}
    virtual void WinLevelEvent(int) {}
    virtual void LoseLevelEvent(int, REASON_LOSE) {}
};

}  // namespace Pelican
