/*
 * Turns reports into attribution events and passes them to the platform's attribution SDK.
 * Spec-based reports become an EventSpec and go through SendSpec, while custom reports fill the
 * table directly. Both paths ask CheckEnable first, then rebuild the shared _parameters table from
 * the stored user properties before adding their own values, so one event must be sent before the
 * next is begun. Blocked events still have their names checked, so a repeated name throws whether
 * or not the config lets the event out. SDK callbacks travel the other way, through a listener
 * scene object to the service's callback fields.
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

// Must accept the same types as the switch in AddExtras. If the two differed, CheckNames would
// refuse or pass other tables than Add does.
bool HasValueType(const ExtraParam& extra) {
    return extra.ParamType == ExtraParamType::Double || extra.ParamType == ExtraParamType::Number ||
           extra.ParamType == ExtraParamType::String;
}

// Changes only the bytes A to Z, independent of locale: 'C' is 67, and 67 - 65 + 97 gives 99, 'c'.
// Bytes of UTF-8 sequences fall outside the range and stay as they are.
char LowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `name` is `text` once ASCII-lower-cased.
bool EqualsLowered(const std::string& name, const std::string& text) {
    // Lowering never changes the byte count, so differing sizes settle the answer and the loop can
    // index both texts by one bound.
    if (name.size() != text.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only `text` is lowered. A stored name with a capital never matches, just as the exact
        // comparison in Add would not match it: "level" equals a lowered "Level", but "Level" does
        // not.
        if (name[i] != LowerChar(text[i])) return false;
    }
    return true;
}

// Whether two texts are the same once both are ASCII-lower-cased.
bool SameLowered(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerChar(a[i]) != LowerChar(b[i])) return false;
    }
    return true;
}

// A value that is neither text nor int64_t must be a double, or std::get throws. Text keeps its
// case here, unlike the text of extras.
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

AppsFlyerObject* AppsFlyerService::CreateAppsflyerObject() {
    engine::SceneObject* object = RuntimePlatform::Engine().CreateObject("AppsFlyerObject");
    auto* listener = object->AddComponent<AppsFlyerObject>();
    RuntimePlatform::Engine().DontDestroyOnLoad(object);
    // The lambdas hold a raw `this`, so they test the weak token before touching any member; it
    // expires with the service. The service's callback fields are read at call time, so a handler
    // assigned after this method still gets its calls.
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
    // The SDK callbacks keep this reference rather than a raw pointer and check get() on each
    // call, so a callback that finds no listener is dropped.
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
    // Set before Start, so the SDK already has the user id when it begins.
    sdk.SetCustomerUserId(Tracking::UserId::UserIdController::UserId());
    sdk.Start();
    _initialized = true;
}

// The SDK start runs synchronously within the call, so the returned task is already complete.
AsyncTask<> AppsFlyerService::Initialize() {
    InitializeSdk();
    return AsyncTask<>::FromResult();
}

AsyncTask<ExtraParam> AppsFlyerService::GetInstallId() {
    return AsyncTask<ExtraParam>::FromResult(ExtraParam("apps_flyer_id", AppsFlyerId()));
}

bool AppsFlyerService::CheckEnable(const std::string& eventName) const {
    // Read anew for each check, so a config that replaces the old one counts from the next event.
    // Enable off blocks everything; with it on, the include list matters only if UseInclude is
    // set.
    std::shared_ptr<AppsFlyerConfig> config = DefaultConfig::AppsFlyerConfig();
    if (!config->Enable) return false;
    if (config->UseInclude) return config->CheckInclude(eventName);
    return true;
}

void AppsFlyerService::ResetParameters() {
    // Assignment drops whatever the previous event left, including a half-built table after Add
    // threw, and puts the user properties in front.
    _parameters = _userProperties;
}

void AppsFlyerService::Add(const std::string& name, std::string value) {
    // The scan covers user properties too, so an event field named like a stored property is
    // refused, not overwritten.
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
                // Both name and text are lowered, so "Mode" = "Hard" is added as "mode" = "hard".
                Add(TextUtils::ToLower(extra.ParamName), TextUtils::ToLower(extra.StringValue()));
                break;
            // Extras of other types are left out without an error.
            default:
                break;
        }
    }
}

void AppsFlyerService::SendSpec(const EventSpec& eventDef, const ExtraParams& extras) {
    if (!CheckEnable(eventDef.name)) {
        // Not sent, but a table that would repeat a name is still refused.
        CheckNames(&eventDef, extras);
        return;
    }
    // The order matters: reset first, then fields, then extras. A repeated name throws before
    // LogEvent, so no partial event is sent.
    ResetParameters();
    AddFields(eventDef);
    AddExtras(extras);
    ServiceSdk().LogEvent(eventDef.name, _parameters);
}

// Walks names in the order Add would meet them, so the first repeat found gives the same message.
// A null eventDef means a custom report, which has extras only.
void AppsFlyerService::CheckNames(const EventSpec* eventDef, const ExtraParams& extras) const {
    auto refuse = [](const std::string& name) {
        throw std::invalid_argument("attribution event parameter \"" + name + "\" given twice");
    };
    auto known = [&](auto&& same) {
        for (const auto& [key, value] : _userProperties) {
            if (same(key)) return true;
        }
        return false;
    };
    if (eventDef) {
        for (size_t i = 0; i < eventDef->fields.size(); ++i) {
            const std::string& name = eventDef->fields[i].name;
            auto same = [&](const std::string& other) { return other == name; };
            bool repeated = known(same);
            // Looking only at earlier fields is enough, since each pair is met once, at its later
            // member.
            for (size_t j = 0; j < i && !repeated; ++j) repeated = same(eventDef->fields[j].name);
            if (repeated) refuse(name);
        }
    }
    for (size_t i = 0; i < extras.size(); ++i) {
        if (!HasValueType(extras[i])) continue;
        const std::string& name = extras[i].ParamName;
        // Extra names go in lower-cased; compare them that way without building the text.
        auto same = [&](const std::string& other) { return EqualsLowered(other, name); };
        bool repeated = known(same);
        if (eventDef) {
            for (const EventField& field : eventDef->fields) repeated = repeated || same(field.name);
        }
        for (size_t j = 0; j < i && !repeated; ++j) {
            // Both names are still raw here, so both sides are lowered: "Level" and "LEVEL" count
            // as a repeat.
            if (HasValueType(extras[j])) repeated = SameLowered(extras[j].ParamName, name);
        }
        if (repeated) refuse(TextUtils::ToLower(name));
    }
}

void AppsFlyerService::SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) {
    // The option slots stay with the analytics-service sender.
    const EventSpec& shape = EventCatalogue::ProgressShape(param.Status);
    // Checks by the status's shape first, so a blocked report never builds its full spec.
    if (!CheckEnable(shape.name)) {
        CheckNames(&shape, extras);
        return;
    }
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
    std::string name = TextUtils::ToLower(param.EventName);
    // The include list is matched against the lowered name: "Level_Up" is looked up as "level_up",
    // so an entry written "Level_Up" does not let it through.
    if (!CheckEnable(name)) {
        if (param.Body) CheckNames(nullptr, *param.Body);
        return;
    }
    ResetParameters();
    // Without a body the event still goes out, carrying just the user properties.
    if (param.Body) AddExtras(*param.Body);
    ServiceSdk().LogEvent(name, _parameters);
}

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
    // The SDK gets the whole table each time, even when the key was known. After "tier" = "a" and
    // then "tier" = "b", it still receives "a".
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

void AppsFlyerService::SetUserId(const std::string& userId) {
    ServiceSdk().SetCustomerUserId(userId);
}

void AppsFlyerService::SubscribeShop(const ShopParam& param, const ExtraParams& extras) {
    SendSpec(EventCatalogue::Shop(param, false), extras);
}

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
