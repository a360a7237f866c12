/*
 * Reads each attribution setting from the environment at every call, with the built-in default as
 * fallback, and leaves the masking to the attribution SDK.
 */
#include "services/analytics/AttributionSettings.h"

#include <cstdlib>

#include "engine/sdk/platform/AttributionSdk.h"

namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

std::string AttributionSettings::DevKey() {
    return Setting("MG_ATTRIBUTION_DEV_KEY", kDefaultDevKey);
}
std::string AttributionSettings::AppId() {
    return Setting("MG_ATTRIBUTION_APP_ID", kDefaultAppId);
}
std::string AttributionSettings::Masked(const std::string& secret) {
    return engine::sdk::AttributionSdk::MaskSecret(secret);
}
