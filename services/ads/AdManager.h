#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/AdEnums.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/ImpressionData.h"

namespace Pelican {

// The advertisement manager of the start-up scene, kept across scene loads: it picks one mediation
// controller among its children by the remote flag "config_load_rv_preloading" and turns the facade's
// requests into calls on it. Instance() may be absent in a scene started on its own.
class AdManager : public engine::Component {
public:
    using ShowType = AdEnums::ShowType;

    static AdManager* Instance();
    void Awake() override;
    void OnDestroy() override;

    IMediationManager* Mediation = nullptr;
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
    // The single pending reward. Controllers raise it through RaiseGetReward.
    std::function<void()> onGetReward;
    engine::Event<const ImpressionData&> OnRevenuePaid;
    engine::Event<> OnStartShowAds;
    engine::Event<> OnFinishShowAds;

    void Init();
    bool IsInterstitialLoaded(ShowType type);
    bool ShowAd(const std::string& placement, ShowType type);
    bool ShowAd(const std::string& placement, ShowType type, std::function<void()> onOpened,
                std::function<void()> onClosedAction, std::function<void()> onLeaving,
                std::function<void()> onReward);
    void RegisterInterstitialListener(std::function<void()> onOpened, std::function<void()> onClosedAction,
                                      std::function<void()> onLeaving, std::function<void()> onReward);
    bool IsReady();
    // 0 no internet, 1 rewarded shown, 2 interstitial shown in its place, 3 nothing ready.
    int ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog);
    bool IsShowingAds();
    bool IsShowingMrec();
    void LoadAds();
    void ShowAOA();
    bool ShowBanner();
    bool HideBanner();
    void ShowMREC(bool isActive);
    bool IsBannerLoaded() const;

    // Raises the pending reward; called by the controllers once per shown ad.
    void RaiseGetReward();
    // Whether the device reports internet reachability.
    bool IsOnline() const;
};

}  // namespace Pelican
