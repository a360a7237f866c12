#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Pelican {

// The ad kind the audio-ad controller creates (compared for equality: exactly one kind).
enum class TypeAdsOdee : int {
    ICON = 1,
    REWARDED_ICON = 2,
    BANNER = 4,
    REWARDED_BANNER = 8,
    DISPLAY_BANNER = 16
};

// Audio icon ads of the audio-ad SDK: a small icon that plays an audio advertisement over the game, capped
// by time from the controller's start and from the last completed audio ad.
class OddeAdsController : public engine::Component {
public:
    static OddeAdsController* Instance();

    // Configuration of the audio-ad account (neutral defaults).
    std::string APP_KEY = "00000000-0000-0000-0000-000000000000";
    std::string BANNER_PLACEMENT_ID;
    std::string BANNER_REWARDED_PLACEMENT_ID;
    std::string ICON_REWARDED_PLACEMENT_ID;
    std::string DISPLAY_BANNER_ID;
    std::string ICON_PLACEMENT_ID = "audio-icon";
    TypeAdsOdee typeAdsOdee = TypeAdsOdee::ICON;

    static engine::DateTime& cappedTime();
    static bool IsCapping();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Initialize();
    void ShowIconAd();
    void PauseAd();
    void ResumeAd();
    void OnStartShowAds() { PauseAd(); }
    void OnFinishShowAds() { ResumeAd(); }
    void LoadDisplayAd();
    void ShowDisplayBannerAd();
    void ShowBannerAd();
    void ShowRewardedIconAd();
    void ShowRewardedBannerAd();
    void RemoveAd();

private:
    void OnInitialized();
};

}  // namespace Pelican
