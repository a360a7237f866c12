#include "services/analytics/CorvidConfig.h"

#include <cstdlib>

#include "services/analytics/AttributionSettings.h"

namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

std::string CorvidConfig::AdNetworkAppId() {
    return Setting("MG_AD_NETWORK_APP_ID", "");
}
std::string CorvidConfig::AttributionKey() {
    return AttributionSettings::DevKey();
}
std::string CorvidConfig::PackageName() {
    return Setting("MG_PACKAGE_NAME", "com.example.minigames");
}
std::string CorvidConfig::VersionName() {
    return Setting("MG_VERSION_NAME", "1.0.0");
}
int CorvidConfig::VersionCode() {
    return std::atoi(Setting("MG_VERSION_CODE", "1").c_str());
}
std::string CorvidConfig::ProductName() {
    return Setting("MG_PRODUCT_NAME", "Minigames");
}
std::string CorvidConfig::MoreGamesLink() {
    return Setting("MG_MORE_GAMES_LINK", "");
}
std::string CorvidConfig::RateLink() {
    return Setting("MG_RATE_LINK", "");
}
std::string CorvidConfig::OtherStoreAppId() {
    return Setting("MG_OTHER_STORE_APP_ID", "");
}
std::string CorvidConfig::default_cp() {
    return Setting("MG_DEFAULT_CP", "");
}
std::string CorvidConfig::inappAndroidKeyHash() {
    return Setting("MG_STORE_PUBLIC_KEY", "");
}
