/*
 * Downloads the text of the rate feed from a list of addresses, one request at a time. A pass
 * begins at the first address and moves on after each failure; the first successful answer ends
 * the download, and a failed pass is repeated after a delay until the limit is reached. The state
 * of a download lives in a Fetch shared by its pending callbacks, so settings changed later do not
 * affect it. The body is handed over unchecked, leaving its validation to the caller.
 */
#include "services/analytics/runtime/currencies/CurrencyFetcher.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime::Currencies {
namespace {

// Paths are appended with a leading slash, so a base ending in "/" would otherwise give a double
// one.
std::string TrimSlash(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

struct Fetch {
    std::vector<std::string> urls;
    double timeoutSeconds = 0;
    // Here -1 means retry without limit.
    int retryCount = -1;
    int delayMs = 0;
    int attempt = 0;
    AsyncTask<std::optional<std::string>> result;
};

// Declared ahead because TryUrl and StartPass call each other.
void StartPass(std::shared_ptr<Fetch> fetch);

void TryUrl(std::shared_ptr<Fetch> fetch, size_t index) {
    if (index >= fetch->urls.size()) {
        engine::Log::Info(
            TextUtils::Format("All URLs failed on attempt #{0}.", {TextUtils::Number(fetch->attempt)}));
        // attempt counts passes from 1 and is tested after the pass, so retryCount is the total
        // number of passes: 3 gives three, and 0 still gives one.
        if (fetch->retryCount != -1 && fetch->attempt >= fetch->retryCount) {
            engine::Log::Info("Retry limit reached. Giving up.");
            fetch->result.SetResult(std::nullopt);
            return;
        }
        // The delay comes in milliseconds and is posted in seconds, 10000 becoming 10.0; dividing
        // by 1000.0 keeps fractions.
        RuntimePlatform::Dispatcher().PostDelayed(fetch->delayMs / 1000.0, [fetch]() { StartPass(fetch); });
        return;
    }
    const std::string url = fetch->urls[index];
    RuntimePlatform::Services().http().Get(
        url,
        [fetch, index, url](const engine::HttpResponse& response) {
            if (response.ok()) {
                engine::Log::Info("Success from: " + url);
                fetch->result.SetResult(response.body);
                return;
            }
            if (response.status != 0) {
                engine::Log::Info(
                    TextUtils::Format("HTTP {0} from {1}", {TextUtils::Number(response.status), url}));
            } else {
                engine::Log::Info("Error from " + url + ": " + response.error);
            }
            // The next address is tried at once; the delay applies only between passes.
            TryUrl(fetch, index + 1);
        },
        fetch->timeoutSeconds);
}

void StartPass(std::shared_ptr<Fetch> fetch) {
    ++fetch->attempt;
    engine::Log::Info(
        TextUtils::Format("[Attempt #{0}] Trying all URLs...", {TextUtils::Number(fetch->attempt)}));
    TryUrl(std::move(fetch), 0);
}

}  // namespace

CurrencyFetcher::CurrencyFetcher() {
    SetHosts(kDefaultCdnBase, kDefaultMirrorBase);
}

void CurrencyFetcher::SetHosts(const std::string& cdnBase, const std::string& mirrorBase) {
    std::string cdn = TrimSlash(cdnBase);
    std::string mirror = TrimSlash(mirrorBase);
    // This is the order of trial: usd.min.json from both hosts comes before usd.json from either.
    _urls = {cdn + "/v1/currencies/usd.min.json", mirror + "/v1/currencies/usd.min.json",
             cdn + "/v1/currencies/usd.json", mirror + "/v1/currencies/usd.json"};
}

AsyncTask<std::optional<std::string>> CurrencyFetcher::FetchCurrencyDataAsync(int retryCount, int delayMs) {
    auto fetch = std::make_shared<Fetch>();
    fetch->urls = _urls;
    fetch->timeoutSeconds = _timeoutSeconds;
    fetch->retryCount = retryCount;
    fetch->delayMs = delayMs < 0 ? 0 : delayMs;
    // Copied out first, since fetch is null once it has been moved into StartPass.
    AsyncTask<std::optional<std::string>> result = fetch->result;
    if (fetch->urls.empty()) {
        engine::Log::Warning("Currency feed: no addresses are set");
        result.SetResult(std::nullopt);
        return result;
    }
    StartPass(std::move(fetch));
    return result;
}

}  // namespace Corvid::Analytics::Runtime::Currencies
