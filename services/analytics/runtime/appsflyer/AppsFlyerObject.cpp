/*
 * Passes the attribution SDK's raw callback texts on to whoever has filled the callback fields.
 * Each handler first writes the text to the SDK's log; the two data handlers then parse it into a
 * string table. The field is called only if it is set, so an event without a receiver is logged
 * and otherwise dropped.
 */
#include "services/analytics/runtime/appsflyer/AppsFlyerObject.h"

#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"

namespace Corvid::Analytics::Runtime::AppsFlyer {
namespace {

engine::sdk::AttributionSdk& Sdk() {
    return engine::Engine::Current()->System<engine::PlatformServices>().attribution();
}

}  // namespace

void AppsFlyerObject::Awake() {
    // Covers an object that was not made by CreateAppsflyerObject, which makes the same request
    // itself.
    engine().DontDestroyOnLoad(gameObject());
}

void AppsFlyerObject::onConversionDataSuccess(const std::string& conversionData) {
    Sdk().WriteLog("didReceiveConversionData", conversionData);
    auto table = engine::sdk::AttributionSdk::CallbackDataToTable(conversionData);
    if (OnConversionDataSuccess) OnConversionDataSuccess(table);
}

void AppsFlyerObject::onConversionDataFail(const std::string& error) {
    Sdk().WriteLog("didReceiveConversionDataWithError", error);
    if (OnConversionDataFail) OnConversionDataFail(error);
}

void AppsFlyerObject::onAppOpenAttribution(const std::string& attributionData) {
    Sdk().WriteLog("onAppOpenAttribution", attributionData);
    auto table = engine::sdk::AttributionSdk::CallbackDataToTable(attributionData);
    if (OnAppOpenAttribution) OnAppOpenAttribution(table);
}

void AppsFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
    Sdk().WriteLog("onAppOpenAttributionFailure", error);
    if (OnAppOpenAttributionFailure) OnAppOpenAttributionFailure(error);
}

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
