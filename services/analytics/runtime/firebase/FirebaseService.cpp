/*
 * Turns each report into an analytics event by filling one shared parameter list and sending it
 * under the event's name. Most reports take their name and fields from EventCatalogue, then append
 * the caller's extras; custom events and ad impressions build their parameters directly. The list
 * is a member reused by each report, so a method must clear it before adding anything, and Log
 * sends whatever it holds at that moment. Ad impressions also keep a stored count and revenue sums
 * in FirebaseAdsPref, which decide when the threshold events go out.
 */
#include "services/analytics/runtime/firebase/FirebaseService.h"

#include <memory>

#include "engine/sdk/PlatformServices.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"
#include "services/analytics/runtime/firebase/FirebaseAdsPref.h"

namespace Corvid::Extensions::Firebase {
namespace {

using Runtime::AdsParam;
using Runtime::ExtraParam;
using Runtime::ExtraParams;
using Runtime::ExtraParamType;
using Runtime::RuntimePlatform;
using Runtime::TextUtils;

engine::sdk::AnalyticsBackend& ServiceBackend() {
    return RuntimePlatform::Services().analytics();
}

}  // namespace

bool FirebaseService::Continuation(engine::sdk::DependencyStatus status) {
    return status == engine::sdk::DependencyStatus::Available;
}

Runtime::AsyncTask<> FirebaseService::Initialize() {
    Runtime::AsyncTask<> done;
    // The callback may run after this object is destroyed. The weak pointer expires with _alive,
    // so the callback can tell whether the captured this is still usable.
    std::weak_ptr<char> alive = _alive;
    ServiceBackend().CheckAndFixDependenciesAsync([this, alive, done](engine::sdk::DependencyStatus status) {
        if (!Continuation(status)) {
            // On this path _initialized stays false and OnInitialized is not called; only the task
            // reports the failure.
            done.SetError("Could not resolve all analytics backend dependencies: Unavailable");
            return;
        }
        // Members are touched only while the service exists, but the task completes either way, so
        // a waiting caller is not left hanging. OnInitialized runs before the result is set.
        if (!alive.expired()) {
            _initialized = true;
            if (OnInitialized) OnInitialized();
        }
        done.SetResult();
    });
    return done;
}

Runtime::AsyncTask<ExtraParam> FirebaseService::GetInstallId() {
    Runtime::AsyncTask<ExtraParam> id;
    // Captures only the task and not this, so the answer needs no check that the service still
    // exists.
    ServiceBackend().GetInstallationIdAsync([id](const engine::sdk::InstallationIdResult& result) {
        if (!result.ok) {
            id.SetError(result.error.empty() ? "the installation id request failed" : result.error);
            return;
        }
        id.SetResult(ExtraParam("installation_id", result.id));
    });
    return id;
}

void FirebaseService::AddFields(Runtime::EventSpec& eventDef) {
    for (Runtime::EventField& field : eventDef.fields) {
        // Visiting the variant passes the concrete type on, so an integer field stays an integer
        // parameter and a text stays a text. Names and values are moved out, so eventDef.fields
        // must not be read afterwards.
        std::visit([&](auto& v) { _parameters.emplace_back(std::move(field.name), std::move(v)); },
                   field.value);
    }
}

// The parameter name is lower-cased in every case; isLower affects only the value of a String
// extra. An extra of any other type than the three handled here adds nothing.
void FirebaseService::AddFromExtra(const ExtraParam& extra, bool isLower) {
    switch (extra.ParamType) {
        case ExtraParamType::Double:
            _parameters.emplace_back(TextUtils::ToLower(extra.ParamName), extra.DoubleValue());
            break;
        case ExtraParamType::Number:
            _parameters.emplace_back(TextUtils::ToLower(extra.ParamName), extra.LongValue());
            break;
        case ExtraParamType::String:
            _parameters.emplace_back(TextUtils::ToLower(extra.ParamName),
                                     isLower ? TextUtils::ToLower(extra.StringValue()) : extra.StringValue());
            break;
        default:
            break;
    }
}

void FirebaseService::AddFromExtra(const ExtraParams& extras, bool isLower) {
    for (const ExtraParam& extra : extras) AddFromExtra(extra, isLower);
}

void FirebaseService::Log(const std::string& name) {
    ServiceBackend().LogEvent(name, _parameters);
}

void FirebaseService::SubscribeProgress(const Runtime::ProgressParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::Progress(param);
    _parameters.clear();
    AddFields(eventDef);
    // Option slots may be empty; those are skipped, so the event carries only the options that
    // were set.
    for (const auto& slot : param.Options) {
        if (slot) AddFromExtra(*slot, true);
    }
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

void FirebaseService::SubscribeResource(const Runtime::ResourceParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::Resource(param);
    _parameters.clear();
    AddFields(eventDef);
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

void FirebaseService::SubscribeAds(const AdsParam& param, const ExtraParams& extras) {
    std::optional<Runtime::EventSpec> eventDef = Runtime::EventCatalogue::Ads(param);
    // The catalogue gives no event for some ad reports; these are handled as impressions, which
    // send several events and update the threshold sums.
    if (!eventDef) {
        LogAdImpression(param, extras);
        return;
    }
    _parameters.clear();
    AddFields(*eventDef);
    AddFromExtra(extras, true);
    Log(eventDef->name);
}

void FirebaseService::LogAdImpression(const AdsParam& param, const ExtraParams& extras) {
    _parameters.clear();
    _parameters.emplace_back("location", TextUtils::ToLower(param.Placement));
    _parameters.emplace_back("type", TextUtils::ToLower(Runtime::EnumName(param.AdsType)));
    _parameters.emplace_back("value", param.ValueInUSD);
    _parameters.emplace_back("source", TextUtils::ToLower(param.AdsSDK));
    _parameters.emplace_back("platform", TextUtils::ToLower(param.Platform));
    _parameters.emplace_back("currency", "USD");
    AddFromExtra(extras, true);
    Log("ad_impression");
    // Log leaves the parameter list untouched, so all three events carry the same parameters.
    Log("ad_impression_retarget");
    Log("ad_impression_" + param.Platform);
    // Banner impressions are still sent above, but they neither raise the count nor add to the
    // threshold revenue.
    if (param.AdsType == Runtime::AdsType::Banner) return;

    int count = FirebaseAdsPref::AdsThresholdCount() + 1;
    FirebaseAdsPref::SetAdsThresholdCount(count);
    // Each threshold keeps its own sum and fires on multiples of itself. At count 15 the events
    // for 3 and 5 go out, while 10 only adds to its sum (15 % 10 = 5). With 0.01 per impression,
    // the event for 3 then carries 0.03, from impressions 13 to 15.
    for (int threshold : FirebaseAdsPref::Thresholds) {
        double sum = FirebaseAdsPref::GetRevenueInThreshold(threshold) + param.ValueInUSD;
        if (count % threshold != 0) {
            FirebaseAdsPref::SetRevenueInThreshold(threshold, sum);
            continue;
        }
        // The sum restarts at zero because this impression's revenue is already in the event sent
        // below.
        FirebaseAdsPref::SetRevenueInThreshold(threshold, 0.0);
        std::vector<engine::sdk::AnalyticsParameter> parameters;
        for (const auto& p : _parameters) {
            // Drops the single-impression value, and any extra of that name, so that the summed
            // value appended below is the only one.
            if (p.name != "value") parameters.push_back(p);
        }
        parameters.emplace_back("value", sum);
        ServiceBackend().LogEvent("ad_impression_threshold_" + std::to_string(threshold), parameters);
    }
}

void FirebaseService::SubscribeCustom(const Runtime::CustomParam& param, bool isLower) {
    _parameters.clear();
    // Without a body the event is sent with no parameters.
    if (param.Body) AddFromExtra(*param.Body, isLower);
    Log(TextUtils::ToLower(param.EventName));
}

void FirebaseService::SubscribeUserProperties(const std::pair<std::string, std::string>& property) {
    // Only the property's name is lower-cased; its value keeps its case.
    ServiceBackend().SetUserProperty(TextUtils::ToLower(property.first), property.second);
}

void FirebaseService::SubscribeIAP(const Runtime::IAPParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::IAP(param);
    _parameters.clear();
    AddFields(eventDef);
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

void FirebaseService::SubscribeTutorial(const Runtime::TutorialParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::Tutorial(param);
    _parameters.clear();
    AddFields(eventDef);
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

void FirebaseService::SubscribeItem(const Runtime::ItemParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::Item(param);
    _parameters.clear();
    AddFields(eventDef);
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

void FirebaseService::SetUserId(const std::string& userId) {
    ServiceBackend().SetUserId(userId);
}

void FirebaseService::SubscribeShop(const Runtime::ShopParam& param, const ExtraParams& extras) {
    Runtime::EventSpec eventDef = Runtime::EventCatalogue::Shop(param, true);
    _parameters.clear();
    AddFields(eventDef);
    AddFromExtra(extras, true);
    Log(eventDef.name);
}

}  // namespace Corvid::Extensions::Firebase
