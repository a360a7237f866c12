#pragma once

#include <functional>
#include <string>

namespace Pelican {

// The static advertisement facade: interstitials by placement under capping rules, rewarded videos with a
// result code, and collab banners.
class PelicanAdManager {
public:
    static void Init();
    static void InitCappingTime();
    static void ShowInterstitial(const std::string& placement);
    static void ShowInterstitialInGame(const std::string& placement);
    // 0 no internet, 1 a rewarded video is shown, 2 an interstitial is shown in its place, 3 nothing ready.
    static int ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog = true);
    static bool IsCappingCollab();
    static void ShowBannerCollab(bool isForceShow);
};

}  // namespace Pelican
