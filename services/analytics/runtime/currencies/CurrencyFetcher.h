#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/runtime/AsyncTask.h"

namespace Corvid::Analytics::Runtime::Currencies {

// Downloads the daily US-dollar rate feed: tries its addresses in order, pass after pass, until one
// answers with a success status. The hosts are settings; the path endings and their order are fixed:
// CDN "/v1/currencies/usd.min.json", mirror "/v1/currencies/usd.min.json", CDN "/v1/currencies/usd.json",
// mirror "/v1/currencies/usd.json".
class CurrencyFetcher {
public:
    static constexpr const char* kDefaultCdnBase =
        "https://cdn.jsdelivr.net/npm/@fawazahmed0/currency-api@latest";
    static constexpr const char* kDefaultMirrorBase = "https://latest.currency-api.pages.dev";
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    CurrencyFetcher();

    // The four addresses from a CDN package base and a mirror host (no trailing slash needed).
    void SetHosts(const std::string& cdnBase, const std::string& mirrorBase);
    const std::vector<std::string>& Urls() const { return _urls; }
    // Bounds each request; not positive: the default.
    void SetRequestTimeoutSeconds(double seconds) {
        _timeoutSeconds = seconds > 0 ? seconds : kDefaultTimeoutSeconds;
    }
    double RequestTimeoutSeconds() const { return _timeoutSeconds; }

    // The body of the first successful answer; nullopt once `retryCount` passes have failed (a count of
    // -1 never gives up, 0 makes one pass). Passes are `delayMs` apart and never block the main thread.
    AsyncTask<std::optional<std::string>> FetchCurrencyDataAsync(int retryCount, int delayMs);

private:
    std::vector<std::string> _urls;
    double _timeoutSeconds = kDefaultTimeoutSeconds;
};

}  // namespace Corvid::Analytics::Runtime::Currencies
