#include "engine/sdk/platform/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::sdk {

std::string AttributionSdk::MaskSecret(const std::string& secret) {
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return std::string(secret.size() - 4, '*') + secret.substr(secret.size() - 4);
}

std::map<std::string, std::string> AttributionSdk::CallbackDataToTable(const std::string& json) {
    std::map<std::string, std::string> table;
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("Attribution: callback data is not a JSON object: " + json.substr(0, 80));
        return table;
    }
    for (auto& [key, value] : root.items()) {
        table[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return table;
}

}  // namespace engine::sdk
