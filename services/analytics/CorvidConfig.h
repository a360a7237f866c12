#pragma once

#include <string>

// Build settings of the app that the game itself does not read. Values come from the build (the
// environment) with harmless defaults; signing settings belong to the packaging step and are not here.
class CorvidConfig {
public:
    static std::string AdNetworkAppId();
    static std::string AttributionKey();  // the same setting as the game service's developer key
    static std::string PackageName();
    static std::string VersionName();
    static int VersionCode();
    static std::string ProductName();
    static std::string MoreGamesLink();
    static std::string RateLink();
    static std::string OtherStoreAppId();
    static std::string default_cp();
    // The store's public key for purchase receipts (Base64); empty unless the build sets it.
    static std::string inappAndroidKeyHash();
};
