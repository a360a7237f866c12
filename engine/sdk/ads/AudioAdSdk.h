#pragma once

#include <functional>
#include <string>

namespace engine::sdk {

// The audio-ad SDK: small icons and banners that play an audio advertisement over the game, plus a display
// banner. Ads are created at a screen position, then shown, suspended, resumed and removed by placement id.
// Every callback arrives later on the main thread.
class AudioAdSdk {
public:
    enum class LogLevel { None, Error, Warning, Info, Debug };
    enum class Position {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Center,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    // Why an audio ad closed; Completed is the first value (0).
    enum class CloseReason { Completed = 0, UserClosed = 1, Error = 2 };
    enum class AdKind { AudioIcon, RewardedAudioIcon, AudioBanner, RewardedAudioBanner, DisplayBanner };

    struct AudioCallbacks {
        std::function<void(const std::string& placementId, bool available)> onAvailabilityChanged;
        std::function<void(const std::string& placementId)> onShown;
        std::function<void(const std::string& placementId, const std::string& error)> onShowFailed;
        std::function<void(const std::string& placementId, CloseReason reason)> onClosed;
        std::function<void(const std::string& placementId)> onReward;  // rewarded kinds only
    };

    struct DisplayCallbacks {
        std::function<void(const std::string& placementId)> onLoaded;
        std::function<void(const std::string& placementId)> onShown;
        std::function<void(const std::string& placementId, const std::string& error)> onShowFailed;
    };

    virtual ~AudioAdSdk() = default;

    virtual void Initialize(const std::string& appKey, std::function<void()> onInitialized,
                            std::function<void(const std::string& error)> onFailed) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void SetAudioCallbacks(AudioCallbacks callbacks) = 0;
    virtual void SetDisplayCallbacks(DisplayCallbacks callbacks) = 0;

    // An icon (AudioIcon or RewardedAudioIcon) offset from its screen corner and of the given size in points.
    virtual void CreateIconAd(AdKind kind, const std::string& placementId, Position position, int offsetX,
                              int offsetY, int size) = 0;
    // A banner (AudioBanner, RewardedAudioBanner or DisplayBanner) at a screen position.
    virtual void CreateBannerAd(AdKind kind, const std::string& placementId, Position position) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsAvailable(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Suspend(const std::string& placementId) = 0;
    virtual void Resume(const std::string& placementId) = 0;
    virtual void Remove(const std::string& placementId) = 0;
    // The engine's pause callback: a paused app suspends every ad, and resumes them on return.
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace engine::sdk
