#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/sdk/ads/MediationSdk.h"
#include "engine/sdk/ads/RewardMisbehaviour.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"

namespace engine::sdk {

// A mediation SDK that serves placeholder ads. Fill is drawn from the given random source, so a seeded run
// repeats; every callback is posted to the main-thread dispatcher with the configured latency.
class SimulatedMediationSdk : public MediationSdk {
public:
    struct FormatKnobs {
        float fillRate = 1.0f;                  // chance that a load fills
        bool forceNoFill = false;               // every load answers NO_FILL
        std::optional<ErrorCode> loadError;     // every load fails with this code
        std::optional<ErrorCode> displayError;  // every show fails to display with this code
        double revenue = 0.002;                 // US dollars per impression
        std::string revenuePrecision = "exact";
        std::string networkName = "SimulatedNetwork";
    };

    struct Knobs {
        double initLatency = 0.5;
        double loadLatency = 1.0;
        double showLatency = 0.1;  // show call to displayed
        std::optional<double> autoCloseSeconds =
            2.0;  // displayed to dismissed; none: wait for CloseShowingAd
        std::string countryCode = "US";
        RewardMisbehaviour rewardMisbehaviour = RewardMisbehaviour::None;
        Reward reward{"reward", 1};
        float screenDensity = 2.0f;
        float screenWidth = 360.0f;  // density-independent units
        float screenHeight = 780.0f;
        float bannerHeight = 50.0f;
        std::array<FormatKnobs, 5> formats{};
    };

    SimulatedMediationSdk(MainThreadDispatcher& dispatcher, Random& random);
    SimulatedMediationSdk(MainThreadDispatcher& dispatcher, uint32_t seed);

    Knobs& knobs() { return knobs_; }
    FormatKnobs& knobs(Format format) { return knobs_.formats[static_cast<size_t>(format)]; }

    // MediationSdk
    void SetUserId(const std::string& userId) override;
    void Initialize(InitCallback onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    Configuration GetConfiguration() const override;
    void SetCallbacks(Format format, Callbacks callbacks) override;
    void LoadAd(Format format, const std::string& adUnitId) override;
    bool IsAdReady(Format format, const std::string& adUnitId) const override;
    void ShowAd(Format format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(Format format, const std::string& adUnitId, BannerPosition position) override;
    void CreateBannerAt(Format format, const std::string& adUnitId, float x, float y) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    Layout GetBannerLayout(const std::string& adUnitId) const override;
    float GetScreenDensity() const override { return knobs_.screenDensity; }

    // The full-screen ad on screen, for the front end's placeholder and for tests.
    std::optional<AdInfo> ShowingAd() const;
    // Ends the ad on screen; a rewarded ad closed with completed = false earns nothing.
    void CloseShowingAd(bool completed = true);
    void ClickShowingAd();
    // Clicks a loaded banner or MREC on screen (nothing happens for one that is hidden or not loaded).
    void ClickBanner(const std::string& adUnitId);
    // Number of load requests the SDK received for a unit.
    int LoadRequests(Format format, const std::string& adUnitId) const;
    bool IsBannerVisible(const std::string& adUnitId) const;
    // Banners and medium rectangles on screen (loaded and shown), for the front end's placeholders.
    struct BannerOnScreen {
        Format format = Format::Banner;
        std::string adUnitId;
        Layout layout;
    };
    std::vector<BannerOnScreen> BannersOnScreen() const;
    bool IsBannerCreated(const std::string& adUnitId) const { return banners_.count(adUnitId) != 0; }
    unsigned BannerBackgroundColor(const std::string& adUnitId) const;
    const std::string& UserId() const { return userId_; }

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
        int loadRequests = 0;
        uint64_t generation = 0;
    };
    struct Showing {
        Format format;
        AdInfo info;
        uint64_t token = 0;
    };
    struct BannerView {
        Format format = Format::Banner;
        std::optional<BannerPosition> position;
        float x = 0.0f;
        float y = 0.0f;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        bool paidForLoad = false;
        unsigned color = 0;
        uint64_t generation = 0;
        int loadRequests = 0;
    };

    const Callbacks& CallbacksOf(Format format) const { return callbacks_[static_cast<size_t>(format)]; }
    AdInfo MakeInfo(Format format, const std::string& adUnitId, const std::string& placement) const;
    // Draws the outcome of a load: nullopt when it fills.
    std::optional<Error> DrawLoadOutcome(Format format);
    void FinishLoad(Format format, const std::string& adUnitId, uint64_t generation);
    void Displayed(uint64_t token);
    void Finish(uint64_t token, bool completed);
    void StartBannerLoad(const std::string& adUnitId);
    void FinishBannerLoad(const std::string& adUnitId, uint64_t generation);
    void PostBannerPaid(const std::string& adUnitId);

    SdkCallbackQueue queue_;
    std::unique_ptr<Random> ownRandom_;
    Random& random_;
    Knobs knobs_;
    std::array<Callbacks, 5> callbacks_{};
    bool initialized_ = false;
    std::string userId_;
    std::map<std::pair<Format, std::string>, Unit> units_;
    std::optional<Showing> showing_;
    uint64_t nextToken_ = 1;
    std::map<std::string, BannerView> banners_;
};

}  // namespace engine::sdk
