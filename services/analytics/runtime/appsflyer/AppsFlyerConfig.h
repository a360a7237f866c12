#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvid::Analytics::Runtime::AppsFlyer {

// Which events the attribution sender lets through; read from the remote key "appsflyer_config".
struct AppsFlyerConfig {
    bool Enable = false;
    bool UseInclude = false;
    std::vector<std::string> IncludeEvents;

    // Whether the name is in the include list (exact, case included). The set is built from
    // IncludeEvents at the first check and kept.
    bool CheckInclude(const std::string& eventName);

    template <class V>
    void Fields(V& v) {
        v("Enable", Enable);
        v("UseInclude", UseInclude);
        v("IncludeEvents", IncludeEvents);
    }

private:
    std::optional<std::set<std::string>> _events;
};

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
