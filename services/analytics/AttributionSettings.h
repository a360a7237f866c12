#pragma once

#include <string>

// The attribution service's build settings for this app: the developer key and the app's store id. A build
// may set them through the environment (MG_ATTRIBUTION_DEV_KEY, MG_ATTRIBUTION_APP_ID); otherwise the
// defaults below apply. They are never logged in full (see Masked).
class AttributionSettings {
public:
    static constexpr const char* kDefaultDevKey = "Xq7RvN2kLm9PzT4wBc6HdY";  // 22 letters and digits
    static constexpr const char* kDefaultAppId = "6447182930";               // 10 digits

    static std::string DevKey();
    static std::string AppId();
    // The setting as it may appear in a log: all but its last four characters hidden.
    static std::string Masked(const std::string& secret);
};
