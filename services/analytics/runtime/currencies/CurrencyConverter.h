#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/analytics/runtime/AsyncTask.h"
#include "services/analytics/runtime/ISerializer.h"
#include "services/analytics/runtime/currencies/CurrencyData.h"
#include "services/analytics/runtime/currencies/CurrencyFetcher.h"

namespace Corvid::Analytics::Runtime::Currencies {

// Converts purchase prices to US dollars with the downloaded rate table, which it keeps under
// "currency_cache" so that conversions work offline and from the first moment of the next start.
class CurrencyConverter {
public:
    static constexpr const char* PlayerPrefsKey = "currency_cache";
    static constexpr int kRetryDelayMs = 10000;

    // Loads the cached rates at once.
    explicit CurrencyConverter(std::shared_ptr<ISerializer> serializer);

    // Takes the cached feed text into use; a text that no longer reads as a feed is logged and dropped.
    void LoadFromCache();
    // Downloads the feed (retrying every 10 s until an address answers), takes it into use and caches it
    // on disk at once. Yields whether a valid feed was taken.
    AsyncTask<bool> LoadCurrencyDataAsync();

    // The amount in US dollars; 0 when no rates are loaded, the code is unknown or its rate is not a
    // positive number (each logged as an error).
    float ConvertToUSD(const std::string& currencyCode, float amount) const;
    std::optional<float> TryConvertToUSD(const std::string& currencyCode, float amount) const;

    bool HasRates() const { return _state->currencyData.has_value(); }
    const std::optional<CurrencyData>& Data() const { return _state->currencyData; }

    // The shared downloader with its address settings.
    static CurrencyFetcher& Fetcher();

private:
    struct State {
        std::shared_ptr<ISerializer> serializer;
        std::optional<CurrencyData> currencyData;
    };
    static std::optional<CurrencyData> Read(ISerializer& serializer, const std::string& text,
                                            std::string& error);

    // Shared with the download's continuation, which drops its result once the converter is gone.
    std::shared_ptr<State> _state;
};

}  // namespace Corvid::Analytics::Runtime::Currencies
