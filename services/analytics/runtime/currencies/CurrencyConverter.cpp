/*
 * Holds a table of currency rates and divides prices by them to get dollars. The constructor takes
 * the table cached in the preferences, and LoadCurrencyDataAsync replaces it with a downloaded
 * one. Both routes pass through Read, so only text that reads as a feed reaches State. The cache
 * stores the feed's raw text, which the next start reads in the same way. Conversions use
 * whichever table was taken last and never start a download.
 */
#include "services/analytics/runtime/currencies/CurrencyConverter.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/DefaultJsonSerializer.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime::Currencies {

// One fetcher, made at first use, serves all converters, so addresses set on it apply to every
// download started afterwards.
CurrencyFetcher& CurrencyConverter::Fetcher() {
    static CurrencyFetcher fetcher;
    return fetcher;
}

CurrencyConverter::CurrencyConverter(std::shared_ptr<ISerializer> serializer)
    : _state(std::make_shared<State>()) {
    // Must come before LoadFromCache, which reads through this serializer.
    _state->serializer = serializer ? std::move(serializer) : std::make_shared<DefaultJsonSerializer>();
    LoadFromCache();
}

// Both stages, parsing the text and checking the feed's shape, report through the same error
// string, so callers only test for nullopt.
std::optional<CurrencyData> CurrencyConverter::Read(ISerializer& serializer, const std::string& text,
                                                    std::string& error) {
    std::optional<engine::Json> json = serializer.Parse(text, error);
    if (!json) return std::nullopt;
    return CurrencyData::FromJson(*json, error);
}

void CurrencyConverter::LoadFromCache() {
    engine::PreferenceStore& prefs = RuntimePlatform::Prefs();
    if (!prefs.HasKey(PlayerPrefsKey)) return;
    std::string error;
    std::optional<CurrencyData> data = Read(*_state->serializer, prefs.GetString(PlayerPrefsKey, ""), error);
    if (!data) {
        engine::Log::Warning("Failed to parse cached currency data: " + error);
        // Nothing can be made of it; the next download writes a fresh copy.
        prefs.DeleteKey(PlayerPrefsKey);
        return;
    }
    _state->currencyData = std::move(data);
    engine::Log::Info("Currency data loaded from cache.");
}

AsyncTask<bool> CurrencyConverter::LoadCurrencyDataAsync() {
    AsyncTask<bool> done;
    std::weak_ptr<State> weak = _state;
    // A retry count of -1 sets no limit, so the task stays open until some address answers.
    Fetcher().FetchCurrencyDataAsync(-1, kRetryDelayMs).Then([weak, done](const auto& fetch) {
        std::shared_ptr<State> state = weak.lock();
        // On failure the rates already in use are left alone, and conversions go on with them.
        if (!state || !fetch.Succeeded() || !fetch.Result()) {
            done.SetResult(false);
            return;
        }
        const std::string& text = *fetch.Result();
        std::string error;
        std::optional<CurrencyData> data = Read(*state->serializer, text, error);
        if (!data) {
            engine::Log::Warning("Error fetching currency data: " + error);
            done.SetResult(false);
            return;
        }
        state->currencyData = std::move(data);
        engine::PreferenceStore& prefs = RuntimePlatform::Prefs();
        // Written only after the text has been read successfully, so a bad answer cannot replace a
        // good cached copy.
        prefs.SetString(PlayerPrefsKey, text);
        prefs.Save();
        engine::Log::Info("Fetched and cached currency data.");
        done.SetResult(true);
    });
    return done;
}

// Rates tell how many units one dollar buys, hence the division: at a rate of 0.8, an amount of 4
// gives 5 dollars. The code is looked up in lower case because the table's keys are stored that
// way.
std::optional<float> CurrencyConverter::TryConvertToUSD(const std::string& currencyCode, float amount) const {
    // Dollars are dollars: a price in US dollars needs no rate, so it converts before any rates arrive.
    if (TextUtils::ToLower(currencyCode) == "usd") return amount;
    if (!_state->currencyData) {
        engine::Log::Error("Currency data not loaded.");
        return std::nullopt;
    }
    const auto& rates = _state->currencyData->usd;
    auto it = rates.find(TextUtils::ToLower(currencyCode));
    if (it == rates.end()) {
        engine::Log::Error("Currency '" + currencyCode + "' not found.");
        return std::nullopt;
    }
    double rate = it->second;
    // A zero rate would give an infinite or undefined price, an infinite one would turn any finite
    // price into 0, and a negative one would flip its sign.
    if (!std::isfinite(rate) || rate <= 0.0) {
        engine::Log::Error("Currency '" + currencyCode + "' has no usable rate (" + TextUtils::Number(rate) +
                           "); the amount is not converted.");
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(amount) / rate);
}

// A result of 0 may also come from an amount of 0; callers that must tell failure apart use
// TryConvertToUSD.
float CurrencyConverter::ConvertToUSD(const std::string& currencyCode, float amount) const {
    return TryConvertToUSD(currencyCode, amount).value_or(0.0f);
}

}  // namespace Corvid::Analytics::Runtime::Currencies
