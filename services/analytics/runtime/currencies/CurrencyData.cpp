/*
 * Turns a parsed feed into a rate table, checking its shape first and then copying the entries one
 * by one.
 */
#include "services/analytics/runtime/currencies/CurrencyData.h"

#include "services/analytics/runtime/TextUtils.h"

namespace Corvid::Analytics::Runtime::Currencies {

std::optional<CurrencyData> CurrencyData::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the feed is not a JSON object";
        return std::nullopt;
    }
    auto table = json.find("usd");
    if (table == json.end() || !table->is_object()) {
        error = "the feed has no \"usd\" table";
        return std::nullopt;
    }
    CurrencyData data;
    auto date = json.find("date");
    // The date is optional: if missing or not text, it stays empty and the feed is still accepted.
    if (date != json.end() && date->is_string()) data.date = date->get<std::string>();
    for (auto it = table->begin(); it != table->end(); ++it) {
        // Codes that differ only in case share one key, and the one read later wins. Zero and
        // negative rates are kept here; TryConvertToUSD refuses them.
        if (it.value().is_number()) data.usd[TextUtils::ToLower(it.key())] = it.value().get<double>();
    }
    return data;
}

}  // namespace Corvid::Analytics::Runtime::Currencies
