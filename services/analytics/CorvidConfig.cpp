/*
 * Answers each build setting from an environment variable, or from a fixed fallback when that is
 * unset or empty. Nothing is cached, so a changed variable shows at the next call. The attribution
 * key goes through AttributionSettings instead, which keeps one source for it.
 */
#include "services/analytics/CorvidConfig.h"

#include <cstdlib>

#include "services/analytics/AttributionSettings.h"

namespace {

std::string ConfigSetting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

std::string CorvidConfig::AdNetworkAppId() {
    return ConfigSetting("MG_AD_NETWORK_APP_ID", "");
}
std::string CorvidConfig::AttributionKey() {
    return AttributionSettings::DevKey();
}
std::string CorvidConfig::PackageName() {
    return ConfigSetting("MG_PACKAGE_NAME", "com.example.minigames");
}
std::string CorvidConfig::VersionName() {
    return ConfigSetting("MG_VERSION_NAME", "1.0.0");
}
int CorvidConfig::VersionCode() {
    // The fallback covers only an unset or empty variable. For other text atoi reads the leading
    // digits: "12b" gives 12, and "abc" gives 0 rather than 1.
    return std::atoi(ConfigSetting("MG_VERSION_CODE", "1").c_str());
}
std::string CorvidConfig::ProductName() {
    return ConfigSetting("MG_PRODUCT_NAME", "Minigames");
}
std::string CorvidConfig::MoreGamesLink() {
    return ConfigSetting("MG_MORE_GAMES_LINK", "");
}
std::string CorvidConfig::RateLink() {
    return ConfigSetting("MG_RATE_LINK", "");
}
std::string CorvidConfig::OtherStoreAppId() {
    return ConfigSetting("MG_OTHER_STORE_APP_ID", "");
}
std::string CorvidConfig::default_cp() {
    return ConfigSetting("MG_DEFAULT_CP", "");
}
std::string CorvidConfig::inappAndroidKeyHash() {
    return ConfigSetting("MG_STORE_PUBLIC_KEY", "");
}
