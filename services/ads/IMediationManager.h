/*
 * Abstract interface through which calling code loads, queries and shows interstitials, rewarded
 * ads, banners and MRECs without depending on one mediation SDK.
 */
#pragma once

#include <string>

namespace Pelican {

// What every mediation controller offers the ad manager, in slot order.
class IMediationManager {
public:
    // Virtual, so deleting a controller through this base pointer runs the derived destructor as
    // well.
    virtual ~IMediationManager() = default;
    virtual void Init() = 0;
    virtual bool IsLoadInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placeId) = 0;
    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void SetInterBackup() = 0;
    virtual bool IsShowingAds() = 0;
    virtual void ShowAdIfReady() = 0;
    virtual void ShowMRecVisibility(bool state) = 0;
    virtual bool IsShowingMrec() = 0;
    virtual bool IsBannerLoaded() = 0;
};

}  // namespace Pelican
