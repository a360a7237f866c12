#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Corvid::Analytics::Runtime::AppsFlyer {

// Receives the attribution SDK's conversion and app-open callbacks on a scene object that survives scene
// loads, and hands them on through its four callback fields.
class AppsFlyerObject : public engine::Component {
public:
    using DataCallback = std::function<void(const std::map<std::string, std::string>&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    void Awake() override;

    virtual void onConversionDataSuccess(const std::string& conversionData);
    virtual void onConversionDataFail(const std::string& error);
    virtual void onAppOpenAttribution(const std::string& attributionData);
    virtual void onAppOpenAttributionFailure(const std::string& error);

    DataCallback OnConversionDataSuccess;
    ErrorCallback OnConversionDataFail;
    DataCallback OnAppOpenAttribution;
    ErrorCallback OnAppOpenAttributionFailure;
};

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
