/*
 * Turns a paid impression from either of two record types into one Impression and reports it to
 * the analytics backend, the attribution service and the lifetime-value tracker. The public
 * overloads convert with From and pass the result to Send, Realtime, RevenueAF or Threshold. The
 * threshold path is not part of Send: it keeps a count and a revenue sum per threshold in the
 * preference store and reports once the count is reached. Without a current engine the platform
 * reports are skipped and the stored values read as zero.
 */
#include "services/ads/AnalyticsRevenueAds.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/GameService.h"
#include "services/analytics/TaiChi2.h"

namespace {

// The attribution service's names of the ad-mediation SDK and of the ad network SDK.
constexpr const char* kMediationNetworkMediation = "applovin_max_sdk";
constexpr const char* kMediationNetworkAdNetwork = "google_admob";

// Null when no engine is current, so callers test the result before they report.
engine::PlatformServices* Platform() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->System<engine::PlatformServices>() : nullptr;
}

engine::PreferenceStore* Prefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

// The value is passed apart from the impression because Threshold reports an accumulated sum while
// Realtime reports the single revenue. The currency is a fixed label and no conversion takes
// place.
std::vector<engine::sdk::AnalyticsParameter> Parameters(const AnalyticsRevenueAds::Impression& d,
                                                        const std::string& platform, double value) {
    return {
        {"ad_platform", platform},
        {"ad_source", d.networkName},
        {"ad_unit_name", d.adUnitIdentifier},
        {"currency", "USD"},
        {"value", value},
        {"placement", d.placement},
        {"country_code", d.countryCode},
        {"ad_format", d.adFormat},
    };
}

}  // namespace

// The braces fill Impression by position, so this order must follow the field order of the struct.
// The closing false selects the mediation SDK's labels in the reports.
AnalyticsRevenueAds::Impression AnalyticsRevenueAds::From(const Pelican::ImpressionData& data) {
    return {data.CountryCode,
            data.NetworkName,
            data.AdUnitIdentifier,
            data.Placement,
            data.Revenue,
            data.AdFormat,
            false};
}

// Same positional order as above. The closing true selects the ad network's labels.
AnalyticsRevenueAds::Impression AnalyticsRevenueAds::From(const Pelican::AdPaidEvent& data) {
    return {data.CountryCode,
            data.NetworkName,
            data.AdUnitIdentifier,
            data.Placement,
            data.Revenue,
            data.AdFormat,
            true};
}

void AnalyticsRevenueAds::SendEvent(const Pelican::ImpressionData& data) {
    Send(From(data));
}
void AnalyticsRevenueAds::SendEvent(const Pelican::AdPaidEvent& data) {
    Send(From(data));
}
void AnalyticsRevenueAds::SendEventRealtime(const Pelican::ImpressionData& data) {
    Realtime(From(data));
}
void AnalyticsRevenueAds::SendEventRealtime(const Pelican::AdPaidEvent& data) {
    Realtime(From(data));
}
void AnalyticsRevenueAds::SendEventRevenueAF(const Pelican::ImpressionData& data) {
    RevenueAF(From(data));
}
void AnalyticsRevenueAds::SendEventRevenueAF(const Pelican::AdPaidEvent& data) {
    RevenueAF(From(data));
}
void AnalyticsRevenueAds::SendEventThreshold(const Pelican::ImpressionData& data, int t) {
    Threshold(From(data), t);
}
void AnalyticsRevenueAds::SendEventThreshold(const Pelican::AdPaidEvent& data, int t) {
    Threshold(From(data), t);
}

// One impression advances all three counters, each of which fills and resets on its own. Send is
// not called here, so the ordinary revenue reports need a separate SendEvent.
void AnalyticsRevenueAds::SendEventAdsInter(const Pelican::ImpressionData& data) {
    Impression i = From(data);
    for (int t : kThresholds) Threshold(i, t);
}

void AnalyticsRevenueAds::SendEventAdsInter(const Pelican::AdPaidEvent& data) {
    Impression i = From(data);
    for (int t : kThresholds) Threshold(i, t);
}

// The lifetime-value tracker gets the raw revenue. The remote multiplier is applied inside
// RevenueAF alone.
void AnalyticsRevenueAds::Send(const Impression& impression) {
    Realtime(impression);
    RevenueAF(impression);
    TaiChi2::TrackingLTVTaiChi(static_cast<float>(impression.revenue), true);
}

// Logs the same parameters under two event names, with the revenue unmultiplied.
void AnalyticsRevenueAds::Realtime(const Impression& d) {
    engine::PlatformServices* platform = Platform();
    if (!platform) return;
    auto params = Parameters(d, d.native ? "GoogleAdMob" : "applovin", d.revenue);
    platform->analytics().LogEvent("ad_impression_corvid", params);
    platform->analytics().LogEvent("ad_impression", params);
}

void AnalyticsRevenueAds::RevenueAF(const Impression& d) {
    engine::PlatformServices* platform = Platform();
    if (!platform) return;
    // The factor stays 1.0 when there is no GameService, so the revenue then goes out unchanged.
    double m = 1.0;
    if (GameService* gs = GameService::Instance()) m = gs->GetDoubleValue("config_multi_rev_to_AF", 1.0);
    engine::Log::Info("multiplier -- " + std::to_string(m));
    engine::Log::Info("multiplier rev raw -- " + std::to_string(d.revenue));
    engine::Log::Info("multiplier rev boost -- " + std::to_string(m * d.revenue));
    engine::sdk::AdRevenueRecord record;
    record.monetizationNetwork = d.networkName;
    record.mediationNetwork = d.native ? kMediationNetworkAdNetwork : kMediationNetworkMediation;
    record.currency = "USD";
    // With a multiplier of 1.5, a revenue of 0.02 is recorded here as 0.03, while Realtime still
    // reports 0.02.
    record.revenue = m * d.revenue;
    platform->attribution().LogAdRevenue(
        record, {{"ad_unit", d.adUnitIdentifier}, {"placement", d.placement}, {"ad_type", d.adFormat}});
}

// Collects revenue until t impressions are counted, then logs the sum and starts over. For t = 3
// and revenues 0.01, 0.02 and 0.03, the first two calls store 0.01 and then 0.03; the third finds
// n = 3, logs 0.06 and resets both stored values.
void AnalyticsRevenueAds::Threshold(const Impression& d, int t) {
    // The count goes up before it is read back, so n includes this impression. Without a
    // preference store n is 0, and for a positive t the method returns early.
    SetNumberShowAds(t, 1);
    double sum = GetRevenueCache(t) + d.revenue;
    int n = GetNumberShowAds(t);
    engine::Log::Info("log_number_" + std::to_string(n));
    if (n < t) {
        SetRevenueCache(t, sum);
        return;
    }
    engine::Log::Info("log_ads_" + std::to_string(t));
    engine::Log::Info("log_rev_" + std::to_string(sum));
    if (engine::PlatformServices* platform = Platform())
        platform->analytics().LogEvent("ad_impression_threshold_" + std::to_string(t),
                                       Parameters(d, d.native ? "googleAdmob" : "applovin", sum));
    SetRevenueCache(t, 0.0);
    // SetNumberShowAds adds to the stored count, so passing -n brings it back to zero.
    SetNumberShowAds(t, -n);
}

void AnalyticsRevenueAds::SendRevAOA(double rev) {
    engine::PlatformServices* platform = Platform();
    if (!platform) return;
    engine::sdk::AdRevenueRecord record;
    record.monetizationNetwork = "appopenads";
    record.mediationNetwork = kMediationNetworkAdNetwork;
    record.currency = "USD";
    record.revenue = rev;
    platform->attribution().LogAdRevenue(record, {});
}

// Adds numberAds to the stored count instead of replacing it. The addition saturates, so a huge
// count stops at the integer limit and does not wrap round.
void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int numberAds) {
    if (engine::PreferenceStore* prefs = Prefs()) {
        std::string key = "NumberShowAdsThre" + std::to_string(threshold);
        prefs->SetInt(key, engine::AddSaturated(prefs->GetInt(key, 0), numberAds));
    }
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetInt("NumberShowAdsThre" + std::to_string(threshold), 0) : 0;
}

// Replaces the stored sum, unlike SetNumberShowAds. The sum is kept as a float, so the running
// total is rounded to float precision between calls.
void AnalyticsRevenueAds::SetRevenueCache(int threshold, double rev) {
    if (engine::PreferenceStore* prefs = Prefs())
        prefs->SetFloat("revenueAd" + std::to_string(threshold), static_cast<float>(rev));
}

double AnalyticsRevenueAds::GetRevenueCache(int threshold) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat("revenueAd" + std::to_string(threshold), 0.0f) : 0.0;
}
