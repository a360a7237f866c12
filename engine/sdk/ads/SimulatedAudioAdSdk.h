#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/sdk/ads/AudioAdSdk.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"

namespace engine::sdk {

// An audio-ad SDK whose ads are placeholders drawn by the front end. Fill is drawn from the given random
// source; callbacks are posted to the main-thread dispatcher. Requests before a successful start are ignored.
class SimulatedAudioAdSdk : public AudioAdSdk {
public:
    struct Knobs {
        double initLatency = 0.5;
        std::optional<std::string> initError;  // the start fails with this text
        double loadLatency = 1.0;
        float fillRate = 1.0f;
        bool forceNoFill = false;
        double refillSeconds = 10.0;  // the SDK asks again after a no-fill and after each ad
        double showLatency = 0.1;
        std::optional<double> adDurationSeconds = 15.0;  // none: plays until CloseShowingAd
        CloseReason closeReason = CloseReason::Completed;
    };

    // One created ad, for the front end's placeholder and for tests.
    struct PlacedAd {
        AdKind kind = AdKind::AudioIcon;
        std::string placementId;
        Position position = Position::TopLeft;
        int offsetX = 0;
        int offsetY = 0;
        int size = 0;
        bool available = false;
        bool showing = false;
        bool suspended = false;
    };

    SimulatedAudioAdSdk(MainThreadDispatcher& dispatcher, Random& random);
    SimulatedAudioAdSdk(MainThreadDispatcher& dispatcher, uint32_t seed);

    Knobs& knobs() { return knobs_; }

    void Initialize(const std::string& appKey, std::function<void()> onInitialized,
                    std::function<void(const std::string& error)> onFailed) override;
    bool IsInitialized() const override { return initialized_; }
    void SetLogLevel(LogLevel level) override { logLevel_ = level; }
    void SetAudioCallbacks(AudioCallbacks callbacks) override { audio_ = std::move(callbacks); }
    void SetDisplayCallbacks(DisplayCallbacks callbacks) override { display_ = std::move(callbacks); }
    void CreateIconAd(AdKind kind, const std::string& placementId, Position position, int offsetX,
                      int offsetY, int size) override;
    void CreateBannerAd(AdKind kind, const std::string& placementId, Position position) override;
    void Load(const std::string& placementId) override;
    bool IsAvailable(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;
    void Suspend(const std::string& placementId) override;
    void Resume(const std::string& placementId) override;
    void Remove(const std::string& placementId) override;
    void OnApplicationPause(bool paused) override;

    LogLevel GetLogLevel() const { return logLevel_; }
    std::vector<PlacedAd> PlacedAds() const;
    // The user closes a playing ad.
    void CloseShowingAd(const std::string& placementId, CloseReason reason = CloseReason::UserClosed);
    int ShowRequests() const { return showRequests_; }

private:
    struct Entry {
        PlacedAd ad;
        uint64_t generation = 0;
        bool loading = false;
        bool finishOnResume = false;
    };

    Entry* Find(const std::string& placementId);
    bool IsAudio(AdKind kind) const { return kind != AdKind::DisplayBanner; }
    void Place(PlacedAd ad);
    void RequestFill(const std::string& placementId, double delay);
    void FinishFill(const std::string& placementId, uint64_t generation);
    void FinishPlaying(const std::string& placementId, uint64_t generation, CloseReason reason);

    SdkCallbackQueue queue_;
    std::unique_ptr<Random> ownRandom_;
    Random& random_;
    Knobs knobs_;
    bool initialized_ = false;
    LogLevel logLevel_ = LogLevel::Warning;
    AudioCallbacks audio_;
    DisplayCallbacks display_;
    std::map<std::string, Entry> ads_;
    std::vector<std::string> order_;
    int showRequests_ = 0;
};

}  // namespace engine::sdk
