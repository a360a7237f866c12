/*
 * Adds up advertising revenue in the preferences and sends events when it reaches thresholds from
 * the remote configuration. SetService has to supply the two services first; they are held weakly,
 * so this code does not keep them alive, and events are dropped once the hub is gone. Revenue
 * enters through TrackingLTVTaiChi, which raises the lifetime total and passes it to TrackTiers
 * and TrackTops. Marks and running sums in the same preferences decide what is still to be sent.
 */
#include "services/analytics/TaiChi2.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/RemoteConfigService.h"

namespace Runtime = Corvid::Analytics::Runtime;

namespace {

std::weak_ptr<Runtime::AnalyticService>& HubService() {
    static std::weak_ptr<Runtime::AnalyticService> hub;
    return hub;
}

std::weak_ptr<Runtime::RemoteConfigService>& Config() {
    static std::weak_ptr<Runtime::RemoteConfigService> config;
    return config;
}

engine::PreferenceStore* Prefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

}  // namespace

void TaiChi2::SetService(const std::shared_ptr<Runtime::AnalyticService>& analyticService,
                         const std::shared_ptr<Runtime::RemoteConfigService>& remoteConfig) {
    // Both services are stored before Initialize runs, so an event tracked during it already finds
    // them.
    HubService() = analyticService;
    Config() = remoteConfig;
    if (analyticService) analyticService->Initialize();
}

void TaiChi2::ClearService() {
    HubService().reset();
    Config().reset();
}

float TaiChi2::LTV_ADS() {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat(TRACK_LTV_ADS, 0.0f) : 0.0f;
}

void TaiChi2::SetLTV_ADS(float value) {
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetFloat(TRACK_LTV_ADS, value);
}

float TaiChi2::GetLTVADSThresholdTaichi(int top) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs ? prefs->GetFloat("ltv_user_v1_ads_taichi_" + std::to_string(top), 0.0f) : 0.0f;
}

void TaiChi2::SetLTVADSThresholdTaichi(int top, float value) {
    if (engine::PreferenceStore* prefs = Prefs())
        prefs->SetFloat("ltv_user_v1_ads_taichi_" + std::to_string(top), value);
}

// The key's presence counts, not its value. Without an engine the answer is false, so nothing
// counts as sent.
bool TaiChi2::IsTracked(const std::string& key) {
    engine::PreferenceStore* prefs = Prefs();
    return prefs && prefs->HasKey("Corvid_Tracking_" + key);
}

void TaiChi2::MarkTracked(const std::string& key) {
    if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt("Corvid_Tracking_" + key, 1);
}

void TaiChi2::CorvidLogCustom(const std::string& eventName, const Runtime::ExtraParams& params) {
    if (auto hub = HubService().lock()) hub->LogCustomEvent(Runtime::CustomParam(eventName, params), true);
}

void TaiChi2::Send(const std::string& eventName, double value) {
    CorvidLogCustom(eventName, {Runtime::ExtraParam("currency", "USD"), Runtime::ExtraParam("value", value)});
}

void TaiChi2::TrackingLTVTaiChi(float revenue, bool adsRev) {
    if (!adsRev) return;
    float ltv = LTV_ADS() + revenue;
    // The total is stored before the configuration is looked up, so revenue earned while there is
    // none still counts towards later thresholds.
    SetLTV_ADS(ltv);
    std::shared_ptr<Runtime::RemoteConfigService> config = Config().lock();
    if (!config) return;
    TrackTiers(*config, ltv);
    TrackTops(*config, revenue, ltv);
}

// Reports the reached tier with the full total and each lower tier with its own threshold. With
// thresholds 1, 2 and 5 and a total of 6, tier 3 sends 6, 2 and 1. The tier counts from 1; at tier
// 1 the loop variable starts at 0 and the loop ends at once, before the unsigned value could wrap.
void TaiChi2::SendTierCascade(const std::vector<TaichiAdsData>& tiers, size_t tier, float ltv) {
    Send("taichi_iaa_" + std::to_string(tier), ltv);
    for (size_t k = tier - 1; k >= 1; --k) Send("taichi_iaa_" + std::to_string(k), tiers[k - 1].Revenue);
}

void TaiChi2::TrackTiers(Runtime::RemoteConfigService& config, float ltv) {
    auto tiers = config.GetObjectValue<std::vector<TaichiAdsData>>(THRESHOLDS_REV_ADS_TAICHI_CONFIG);
    if (!tiers) return;
    const size_t n = tiers->size();
    for (size_t i = 1; i <= n; ++i) {
        const TaichiAdsData& t = (*tiers)[i - 1];
        float r = t.Revenue;
        float next = i < n ? (*tiers)[i].Revenue : std::numeric_limits<float>::max();
        // The last tier has no once-only mark: once reached it goes out again with every impression.
        const bool last = i == n;
        if (t.Multiples < 2) {
            std::string mark = "taichi_iaa_" + std::to_string(i) + "_1";
            if ((last || !IsTracked(mark)) && ltv >= r) {
                SendTierCascade(*tiers, i, ltv);
                MarkTracked(mark);
            }
            continue;
        }
        for (int j = 1; j <= t.Multiples; ++j) {
            std::string mark = "taichi_iaa_" + std::to_string(i) + "_" + std::to_string(j);
            float step = r * static_cast<float>(j);
            // A step counts only below the next tier's threshold: with r 1, next 2.5 and Multiples
            // 3, steps 1 and 2 can fire and 3 cannot. A total that jumps straight to 2.2 fires
            // both steps in one call, each with its own cascade.
            if ((last || !IsTracked(mark)) && next > step && ltv >= step) {
                SendTierCascade(*tiers, i, ltv);
                MarkTracked(mark);
            }
        }
    }
}

void TaiChi2::TrackTops(Runtime::RemoteConfigService& config, float revenue, float ltv) {
    auto tops = config.GetObjectValue<ThresholdTaichiTop>(THRESHOLDS_TAICHI_TOP_CONFIG);
    if (!tops) return;
    for (const TaichiTopData& top : tops->Threashold) {
        // Each Top number has its own running sum, emptied on crossing. With a threshold of 5, a
        // stored 4 and a revenue of 2, it sends 6 and starts again from 0, not from the surplus 1.
        float acc = GetLTVADSThresholdTaichi(top.Top) + revenue;
        if (top.Revenue <= acc) {
            Send("taichi_020_top" + std::to_string(top.Top) + "_threshold", acc);
            acc = 0.0f;
        }
        SetLTVADSThresholdTaichi(top.Top, acc);
    }
    // After its first crossing a mix threshold reports every later impression's own revenue.
    for (const TaichiTopData& top : tops->Threshold_Mix) {
        std::string mark = "LTV_Taichi_Threshold_Mix_" + std::to_string(top.Top);
        std::string name = "taichi_020_top" + std::to_string(top.Top) + "_threshold_mix";
        if (IsTracked(mark)) {
            // The mix list is measured against the lifetime total: with a threshold of 5, a total
            // going from 4 to 6 sends 6, and a following revenue of 2 sends 2.
            Send(name, revenue);
        } else if (top.Revenue <= ltv) {
            Send(name, ltv);
            MarkTracked(mark);
        }
    }
}
