/*
 * Holds the attribution interface's two shared helpers, one masking secrets for display and one
 * flattening callback JSON into a table of texts.
 */
#include "engine/sdk/platform/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace engine::sdk {

std::string AttributionSdk::MaskSecret(const std::string& secret) {
    // The early return also keeps the subtraction below from wrapping. "abcdefg" becomes
    // "***defg", so the length stays visible.
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return std::string(secret.size() - 4, '*') + secret.substr(secret.size() - 4);
}

std::map<std::string, std::string> AttributionSdk::CallbackDataToTable(const std::string& json) {
    std::map<std::string, std::string> table;
    std::string reason;
    std::optional<nlohmann::json> root = TryParseJson(json, reason);
    if (!root || !root->is_object()) {
        Log::Warning("Attribution: callback data is not a JSON object" +
                     (root ? std::string() : " (" + reason + ")"));
        return table;
    }
    for (auto& [key, value] : root->items()) {
        // Text is stored without its JSON quotes; other kinds, nested objects included, go in as
        // dumped JSON.
        table[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return table;
}

}  // namespace engine::sdk
