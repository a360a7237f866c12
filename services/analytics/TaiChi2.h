#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/runtime/ExtraParam.h"

namespace Corvid::Analytics::Runtime {
class AnalyticService;
class RemoteConfigService;
}  // namespace Corvid::Analytics::Runtime

// One revenue tier of "thresholds_rev_ads_taichi".
struct TaichiAdsData {
    float Revenue = 0.0f;
    int Multiples = 0;

    template <class V>
    void Fields(V& v) {
        v("Revenue", Revenue);
        v("Multiples", Multiples);
    }
};

// One top threshold: a revenue and the id used in event and key names.
struct TaichiTopData {
    float Revenue = 0.0f;
    int Top = 0;

    template <class V>
    void Fields(V& v) {
        v("Revenue", Revenue);
        v("Top", Top);
    }
};

// The object under "thresholds_taichi_top".
struct ThresholdTaichiTop {
    std::vector<TaichiTopData> Threashold;
    std::vector<TaichiTopData> Threshold_Mix;

    template <class V>
    void Fields(V& v) {
        v("Threashold", Threashold);
        v("Threshold_Mix", Threshold_Mix);
    }
};

// Lifetime-value events: the ad revenue of every paid impression is added to the lifetime total, and the
// remote tier and top thresholds turn crossings into "taichi_" events. Tier and mix events go out once per
// install; the top thresholds fire each time their own accumulator reaches them.
class TaiChi2 {
public:
    static constexpr const char* TRACK_LTV_ADS = "ltv_user_v1_ads";
    static constexpr const char* THRESHOLDS_REV_ADS_TAICHI_CONFIG = "thresholds_rev_ads_taichi";
    static constexpr const char* THRESHOLDS_TAICHI_TOP_CONFIG = "thresholds_taichi_top";
    static constexpr const char* THRESHOLDS_REV_TAICHI_CONFIG = "thresholds_rev_taichi";

    // Keeps both (without owning them) and hands the hub its second start, which only passes the services on.
    static void SetService(
        const std::shared_ptr<Corvid::Analytics::Runtime::AnalyticService>& analyticService,
        const std::shared_ptr<Corvid::Analytics::Runtime::RemoteConfigService>& remoteConfig);
    // Forgets the services (the game service went away).
    static void ClearService();

    // One paid impression: adds the revenue to the lifetime total, then checks the thresholds once the
    // remote configuration is there. Purchase revenue (adsRev false) is not tracked.
    static void TrackingLTVTaiChi(float revenue, bool adsRev);

    static float LTV_ADS();
    static void SetLTV_ADS(float value);
    static float GetLTVADSThresholdTaichi(int top);
    static void SetLTVADSThresholdTaichi(int top, float value);
    static bool IsTracked(const std::string& key);
    static void MarkTracked(const std::string& key);
    static void CorvidLogCustom(const std::string& eventName,
                                const Corvid::Analytics::Runtime::ExtraParams& params);
    static void LogAppEvent(const std::string&, std::optional<double> = {},
                            const std::map<std::string, std::string>& = {}) {}

private:
    static void TrackTiers(Corvid::Analytics::Runtime::RemoteConfigService& config, float ltv);
    static void TrackTops(Corvid::Analytics::Runtime::RemoteConfigService& config, float revenue, float ltv);
    static void SendTierCascade(const std::vector<TaichiAdsData>& tiers, size_t tier, float ltv);
    static void Send(const std::string& eventName, double value);
};
