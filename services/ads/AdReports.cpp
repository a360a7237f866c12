/*
 * Turns ad and purchase happenings into text lines that are logged and remembered, and passes the
 * events on to the services that want them. A typical report records its line first and calls
 * analytics only when the hub exists, so an early event leaves a line but no analytics event.
 * Revenue goes through AnalyticsRevenueAds inside a save step instead, and attribution events go
 * to the platform services. The remembered lines belong to the engine and end with it.
 */
#include "services/ads/AdReports.h"

#include <cctype>
#include <cstdio>
#include <functional>

#include "core/data/SaveStep.h"
#include "engine/core/AsciiLower.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AnalyticsRevenueAds.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/helpers/AdsHelper.h"
#include "services/analytics/runtime/helpers/PurchaseHelper.h"

namespace Pelican {
namespace {

struct SentReports : engine::EngineSystem {
    engine::sdk::RecentRecords<std::string> lines;
};

SentReports* Reports() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->System<SentReports>() : nullptr;
}

// Keeps six significant digits: 0.0123456 stays as it is, while 1234567 becomes 1.23457e+06. The
// rounding touches the record line only, not the value passed on.
std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The analytics hub once the game service has built it; reports made before that are only recorded.
Corvid::Analytics::Runtime::AnalyticService* Hub() {
    GameService* gs = GameService::Instance();
    return gs ? gs->AnalyticService() : nullptr;
}

using Corvid::Analytics::Runtime::AdsStatus;
using Corvid::Analytics::Runtime::AdsType;
namespace Helpers = Corvid::Analytics::Runtime::Helpers;

void Record(std::string line) {
    engine::Log::Info("[AdReport] " + line);
    if (SentReports* r = Reports()) r->lines.Add(std::move(line));
}

// Used for the come-back line, where the name is put in lower case: 4 gives "interstitial", and a
// number without a case, such as 0, gives "unknown". The cases must agree with the type constants
// in AdReports.
const char* AdsTypeName(int type) {
    switch (type) {
        case 2:
            return "Rewarded";
        case 3:
            return "Playable";
        case 4:
            return "Interstitial";
        case 5:
            return "OfferWall";
        case 6:
            return "Banner";
        case 7:
            return "AppOpen";
        case 8:
            return "MREC";
        case 9:
            return "Native";
        default:
            return "Unknown";
    }
}

// An impression's revenue counters (the per-threshold counts and sums, the lifetime value) are stored in
// one write rather than one per counter.
void InOneWrite(const std::function<void()>& changes) {
    // Without an engine there are no preferences to open a save step on, so the changes are called
    // directly.
    if (engine::Engine* e = engine::Engine::Current())
        Pelican::SaveStep::Run(e->prefs(), "Ad revenue", changes);
    else
        changes();
}

}  // namespace

void AdReports::LogAdButtonClicked(const std::string& location, int adsType, int status) {
    Record("ad_button_clicked|" + location + "|" + std::to_string(adsType) + "|" + std::to_string(status));
    if (auto* hub = Hub())
        Helpers::AdsHelper::LogAdButtonClicked(*hub, location, static_cast<AdsType>(adsType),
                                               static_cast<AdsStatus>(status));
}

void AdReports::LogAdShowStart(const std::string& location, int adsType, const std::string& platform,
                               const std::string& network) {
    Record("ad_show_start|" + location + "|" + std::to_string(adsType) + "|" + platform + "|" + network);
    if (auto* hub = Hub())
        Helpers::AdsHelper::LogAdShowStart(*hub, location, static_cast<AdsType>(adsType), platform, network);
}

void AdReports::LogAdShowCompleted(const std::string& location, int adsType, const std::string& platform,
                                   const std::string& network, double valueUsd, double durationSeconds) {
    Record("ad_show_completed|" + location + "|" + std::to_string(adsType) + "|" + platform + "|" + network +
           "|" + Number(valueUsd) + "|" + Number(durationSeconds));
    if (auto* hub = Hub())
        Helpers::AdsHelper::LogAdShowCompleted(*hub, location, static_cast<AdsType>(adsType), platform,
                                               network, valueUsd,
                                               engine::TimeSpan::FromSeconds(durationSeconds));
}

void AdReports::LogAdRewardReceived(const std::string& location, int adsType, const std::string& platform,
                                    const std::string& network) {
    Record("ad_reward_received|" + location + "|" + std::to_string(adsType) + "|" + platform + "|" + network);
    if (auto* hub = Hub())
        Helpers::AdsHelper::LogAdRewardReceived(*hub, location, static_cast<AdsType>(adsType), platform,
                                                network);
}

void AdReports::SendRevenue(const ImpressionData& d, bool withThresholds) {
    Record("ad_impression|" + d.AdFormat + "|" + d.NetworkName + "|" + d.Placement + "|" + d.CountryCode +
           "|" + Number(d.Revenue));
    // The hub is not tested here; AnalyticsRevenueAds gets the impression either way. Both calls
    // sit in one step so that their counters are stored together.
    InOneWrite([&] {
        AnalyticsRevenueAds::SendEvent(d);
        if (withThresholds) AnalyticsRevenueAds::SendEventAdsInter(d);
    });
}

// Writes the same line layout as SendRevenue, so Count("ad_impression|") covers mediation and
// native impressions together.
void AdReports::SendNativeRevenue(const AdPaidEvent& d) {
    Record("ad_impression|" + d.AdFormat + "|" + d.NetworkName + "|" + d.Placement + "|" + d.CountryCode +
           "|" + Number(d.Revenue));
    InOneWrite([&] {
        AnalyticsRevenueAds::SendEvent(d);
        AnalyticsRevenueAds::SendEventAdsInter(d);
    });
}

bool AdReports::HubReady() {
    return Hub() != nullptr;
}

void AdReports::ReportCameBack(const std::string& source) {
    GameService* gs = GameService::Instance();
    // Without the hub the record stays saved, and the next start reports it.
    if (!gs || !gs->AnalyticService()) return;
    // This call takes the record, so the hub test has to stay above it; in the other order an
    // early call would use up the record without reporting it.
    std::optional<AdInfo> info = AdPlayerData::LoadAdInfo();
    if (!info) return;
    // The caller's source replaces the saved one in both the line and the analytics event. A
    // record of type 2 at location "shop", reported with source "Resume", gives
    // corvid_ad_cameback|shop|rewarded|resume|max.
    info->source = source;
    Record("corvid_ad_cameback|" + info->location + "|" + engine::AsciiLower(AdsTypeName(info->type)) + "|" +
           engine::AsciiLower(info->source) + "|max");
    gs->LogAdCameBack(*info);
}

// Does not depend on the hub: attribution is a platform service, so a running engine is all it
// needs.
void AdReports::AttributionEvent(const std::string& name, const std::string& key, const std::string& value) {
    Record("attribution|" + name + "|" + key + "=" + value);
    if (engine::Engine* e = engine::Engine::Current())
        e->System<engine::PlatformServices>().attribution().LogEvent(name, {{key, value}});
}

void AdReports::LogSpendVideo(int volume, const std::string& position) {
    Record("spend_item|VIDEO|" + std::to_string(volume) + "|" + position);
    if (Hub()) Analytics::LogEventSpendVideo(volume, position);
}

void AdReports::LogIAPAttempt(const std::string& productId) {
    Record("iap_attempt|" + productId);
    if (auto* hub = Hub()) Helpers::PurchaseHelper::LogIAPAttempt(*hub, productId);
}

void AdReports::LogIAPFailed(const std::string& productId, const std::string& reason) {
    Record("iap_fail|" + productId + "|" + reason);
    if (auto* hub = Hub()) Helpers::PurchaseHelper::LogIAPFailed(*hub, productId, reason);
}

void AdReports::LogFirstPurchase(const std::string& productId) {
    Record("iap_first_purchase|" + productId);
    if (auto* hub = Hub()) Helpers::PurchaseHelper::LogFirstPurchase(*hub, productId);
}

void AdReports::IncreaseUserIAPValue(const std::string& currencyCode, double amount) {
    Record("iap_value|" + currencyCode + "|" + Number(amount));
    // The hub gets a float, which holds about seven significant digits, so large amounts lose
    // their last digits there.
    if (auto* hub = Hub()) hub->IncreaseUserIAPValue(currencyCode, static_cast<float>(amount));
}

// The static empty list stands in when no engine is running, so callers can iterate without a
// test. Otherwise the reference is to the live list, which changes with later reports.
const engine::sdk::RecentRecords<std::string>& AdReports::Sent() {
    static const engine::sdk::RecentRecords<std::string> none;
    SentReports* r = Reports();
    return r ? r->lines : none;
}

// Compares the start of the line, not the whole kind: "ad_show" counts starts and completions,
// "ad_show_start|" just the starts. Lines that have left the bounded window are no longer counted,
// and an empty prefix counts every line kept.
int AdReports::Count(const std::string& prefix) {
    int n = 0;
    for (const auto& line : Sent())
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

void AdReports::ClearSent() {
    if (SentReports* r = Reports()) r->lines = {};
}

}  // namespace Pelican
