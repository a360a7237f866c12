/*
 * Turns analytics reports into attribution events and leads the SDK's callbacks back to the
 * service's owner. Most reports go through SendSpec: the shared _parameters table is reset to the
 * user properties, the event's fields and then the extras are added, and SendEvent hands the table
 * to the SDK if the config allows the name. Custom reports take the same steps without an event
 * spec. Callbacks travel the other way, from the SDK to the listener component and from there to
 * the service's callback fields.
 */
#include "services/analytics/runtime/appsflyer/AppsFlyerService.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/runtime/DefaultConfig.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"
#include "services/analytics/runtime/tracking/userid/UserIdController.h"

namespace Corvid::Analytics::Runtime::AppsFlyer {
namespace {

engine::sdk::AttributionSdk& ServiceSdk() {
    return RuntimePlatform::Services().attribution();
}

// Chooses the text form by the type the value holds: text is returned unchanged, whole numbers and
// doubles go through TextUtils::Number.
std::string FieldText(const EventField& field) {
    if (const auto* text = std::get_if<std::string>(&field.value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&field.value)) return TextUtils::Number(*whole);
    return TextUtils::Number(std::get<double>(field.value));
}

}  // namespace

AppsFlyerService::AppsFlyerService(std::string devKey, std::string appId, bool isDebug)
    : _devKey(std::move(devKey)), _appID(std::move(appId)), _isDebug(isDebug) {}

std::string AppsFlyerService::AppsFlyerId() const {
    return ServiceSdk().GetAttributionId();
}

// The listener survives scene loads and may outlive this service, so each lambda holds a weak
// reference to _alive and tests it before touching a member through this. The service's fields are
// read at call time, so a callback set after this method has run still receives later events.
AppsFlyerObject* AppsFlyerService::CreateAppsflyerObject() {
    engine::SceneObject* object = RuntimePlatform::Engine().CreateObject("AppsFlyerObject");
    auto* listener = object->AddComponent<AppsFlyerObject>();
    RuntimePlatform::Engine().DontDestroyOnLoad(object);
    std::weak_ptr<char> alive = _alive;
    listener->OnConversionDataSuccess = [this, alive](const std::map<std::string, std::string>& data) {
        if (!alive.expired() && OnConversionDataSuccess) OnConversionDataSuccess(data);
    };
    listener->OnConversionDataFail = [this, alive](const std::string& error) {
        if (!alive.expired() && OnConversionDataFail) OnConversionDataFail(error);
    };
    listener->OnAppOpenAttribution = [this, alive](const std::map<std::string, std::string>& data) {
        if (!alive.expired() && OnAppOpenAttribution) OnAppOpenAttribution(data);
    };
    listener->OnAppOpenAttributionFailure = [this, alive](const std::string& error) {
        if (!alive.expired() && OnAppOpenAttributionFailure) OnAppOpenAttributionFailure(error);
    };
    return listener;
}

void AppsFlyerService::InitializeSdk() {
    engine::sdk::AttributionSdk& sdk = ServiceSdk();
    sdk.SetDebug(_isDebug);
    // The SDK callbacks hold a Ref instead of the raw pointer and ask it for the object at each
    // call; when it yields null, the event is dropped.
    engine::Ref<AppsFlyerObject> listener(CreateAppsflyerObject());
    engine::sdk::ConversionListener callbacks;
    callbacks.onConversionDataSuccess = [listener](const std::string& data) {
        if (AppsFlyerObject* l = listener.get()) l->onConversionDataSuccess(data);
    };
    callbacks.onConversionDataFail = [listener](const std::string& error) {
        if (AppsFlyerObject* l = listener.get()) l->onConversionDataFail(error);
    };
    callbacks.onAppOpenAttribution = [listener](const std::string& data) {
        if (AppsFlyerObject* l = listener.get()) l->onAppOpenAttribution(data);
    };
    callbacks.onAppOpenAttributionFailure = [listener](const std::string& error) {
        if (AppsFlyerObject* l = listener.get()) l->onAppOpenAttributionFailure(error);
    };
    sdk.Initialize(_devKey, _appID, std::move(callbacks));
    // Set between Initialize and Start, so that the id is in place when the SDK starts.
    sdk.SetCustomerUserId(Tracking::UserId::UserIdController::UserId());
    sdk.Start();
    // Tells that the start calls were made, not that the SDK has answered.
    _initialized = true;
}

AsyncTask<> AppsFlyerService::Initialize() {
    InitializeSdk();
    return AsyncTask<>::FromResult();
}

AsyncTask<ExtraParam> AppsFlyerService::GetInstallId() {
    return AsyncTask<ExtraParam>::FromResult(ExtraParam("apps_flyer_id", AppsFlyerId()));
}

// Enable is the main switch: when false, no event passes. With UseInclude the list alone decides,
// so an empty list stops everything; without it the list is ignored. With both flags true and
// IncludeEvents holding "level_up", "level_up" passes and "Level_Up" does not.
bool AppsFlyerService::CheckEnable(const std::string& eventName) const {
    std::shared_ptr<AppsFlyerConfig> config = DefaultConfig::AppsFlyerConfig();
    if (!config->Enable) return false;
    if (config->UseInclude) return config->CheckInclude(eventName);
    return true;
}

// Copying the user properties in first puts them at the front of the event and also reserves their
// names: a field or extra with the same name makes Add throw.
void AppsFlyerService::ResetParameters() {
    _parameters = _userProperties;
}

// Names are compared exactly. Extras arrive with lower-cased names while event fields keep theirs,
// so an extra "Level" clashes with a field "level" but not with a field "Level".
void AppsFlyerService::Add(const std::string& name, std::string value) {
    for (const auto& [key, existing] : _parameters) {
        if (key == name)
            throw std::invalid_argument("attribution event parameter \"" + name + "\" given twice");
    }
    _parameters.emplace_back(name, std::move(value));
}

void AppsFlyerService::AddFields(const EventSpec& eventDef) {
    for (const EventField& field : eventDef.fields) Add(field.name, FieldText(field));
}

void AppsFlyerService::AddExtras(const ExtraParams& extras) {
    for (const ExtraParam& extra : extras) {
        switch (extra.ParamType) {
            case ExtraParamType::Double:
                Add(TextUtils::ToLower(extra.ParamName), TextUtils::Number(extra.DoubleValue()));
                break;
            case ExtraParamType::Number:
                Add(TextUtils::ToLower(extra.ParamName), TextUtils::Number(extra.LongValue()));
                break;
            case ExtraParamType::String:
                // Text values of extras are lower-cased like their names, whereas text from the
                // event's own fields keeps its case.
                Add(TextUtils::ToLower(extra.ParamName), TextUtils::ToLower(extra.StringValue()));
                break;
            // An extra of another type is left out without a message.
            default:
                break;
        }
    }
}

// The table is filled before the config is consulted, so a duplicate name throws even for an event
// that would not be sent.
void AppsFlyerService::SendSpec(const EventSpec& eventDef, const ExtraParams& extras) {
    ResetParameters();
    AddFields(eventDef);
    AddExtras(extras);
    SendEvent(eventDef.name);
}

void AppsFlyerService::SendEvent(const std::string& name) {
    if (!CheckEnable(name)) return;
    ServiceSdk().LogEvent(name, _parameters);
}

void AppsFlyerService::SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) {
    // The option slots stay with the analytics-service sender.
    SendSpec(EventCatalogue::Progress(param), extras);
}

void AppsFlyerService::SubscribeResource(const ResourceParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::Resource(param), extras);
}

void AppsFlyerService::SubscribeAds(const AdsParam& param, const ExtraParams& extras) {
    std::optional<EventSpec> eventDef = EventCatalogue::Ads(param);
    if (!eventDef) return;  // paid impressions are reported to the attribution SDK elsewhere
    SendSpec(*eventDef, extras);
}

void AppsFlyerService::SubscribeCustom(const CustomParam& param, bool /*isLower*/) {
    // Every custom text value is lower-cased here, whatever the report asked for.
    ResetParameters();
    // A report without a body is still sent, carrying the user properties alone.
    if (param.Body) AddExtras(*param.Body);
    // The lower-cased name is also the one looked up in the include list, so a list entry with
    // ASCII capitals never matches a custom event.
    SendEvent(TextUtils::ToLower(param.EventName));
}

// The stored table serves twice: ResetParameters puts it in front of each later event, and the SDK
// is given the whole of it on every call, even when the key was already known.
void AppsFlyerService::SubscribeUserProperties(const std::pair<std::string, std::string>& property) {
    bool known = false;
    for (const auto& [key, value] : _userProperties) {
        if (key == property.first) {
            known = true;
            break;
        }
    }
    // The first value of a key stays.
    if (!known) _userProperties.push_back(property);
    ServiceSdk().SetAdditionalData(_userProperties);
}

void AppsFlyerService::SubscribeIAP(const IAPParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::IAP(param), extras);
}

void AppsFlyerService::SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::Tutorial(param), extras);
}

void AppsFlyerService::SubscribeItem(const ItemParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::Item(param), extras);
}

// The id goes straight to the SDK and is not kept here; a later InitializeSdk sets the one from
// UserIdController again.
void AppsFlyerService::SetUserId(const std::string& userId) {
    ServiceSdk().SetCustomerUserId(userId);
}

void AppsFlyerService::SubscribeShop(const ShopParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::Shop(param, false), extras);
}

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
