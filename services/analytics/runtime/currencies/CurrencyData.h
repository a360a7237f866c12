#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/storage/Json.h"

namespace Corvid::Analytics::Runtime::Currencies {

// The rate feed's record: its date and how many units of each currency one US dollar buys, by
// lower-case currency code.
struct CurrencyData {
    std::string date;
    std::map<std::string, double> usd;

    // Reads a feed object: it needs an object member "usd"; members of it that are not numbers are
    // skipped, codes are lower-cased. nullopt, with the reason in error, for anything else.
    static std::optional<CurrencyData> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace Corvid::Analytics::Runtime::Currencies
