#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::sdk {

// The ad-mediation SDK as the ad layer sees it: one SDK start, then full-screen ads (interstitial, rewarded,
// app-open), a banner and a medium rectangle (MREC), each addressed by its ad unit id. Every callback arrives
// later on the main thread, never inside the call that caused it.
class MediationSdk {
public:
    enum class Format { Interstitial, Rewarded, AppOpen, Banner, MRec };

    enum class ErrorCode {
        Unspecified,
        NoFill,
        NetworkError,
        Timeout,
        NotInitialized,
        AdNotReady,
        FullScreenAdAlreadyShowing,
        DisplayFailed,
    };

    struct Error {
        ErrorCode code = ErrorCode::Unspecified;
        std::string message;
    };

    // The SDK's configuration, handed to the start-up completion.
    struct Configuration {
        std::string countryCode;  // two-letter country of the user, upper case
        bool isSuccessfullyInitialized = false;
    };

    // What the SDK reports about one ad.
    struct AdInfo {
        std::string adUnitId;
        std::string format;  // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
        std::string networkName;
        std::string placement;
        double revenue = 0.0;          // US dollars for this impression
        std::string revenuePrecision;  // "exact", "estimated", "publisher_defined" or "undefined"
        std::string countryCode;
    };

    struct Reward {
        std::string label;
        int amount = 0;
    };

    enum class BannerPosition { TopCenter, BottomCenter, Centered };

    // Placement and size of a banner or MREC on screen, in density-independent units.
    struct Layout {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // Callbacks of one ad format. Unset members are skipped.
    struct Callbacks {
        std::function<void(const AdInfo&)> onLoaded;
        std::function<void(const std::string& adUnitId, const Error&)> onLoadFailed;
        std::function<void(const AdInfo&)> onDisplayed;
        std::function<void(const AdInfo&, const Error&)> onDisplayFailed;
        std::function<void(const AdInfo&)> onClicked;
        std::function<void(const AdInfo&)> onHidden;  // dismissed
        std::function<void(const AdInfo&)> onRevenuePaid;
        std::function<void(const AdInfo&, const Reward&)> onReceivedReward;  // rewarded only
        std::function<void(const AdInfo&)> onExpanded;                       // banner and MREC
        std::function<void(const AdInfo&)> onCollapsed;                      // banner and MREC
    };

    using InitCallback = std::function<void(const Configuration&)>;

    virtual ~MediationSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize(InitCallback onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual Configuration GetConfiguration() const = 0;

    // Replaces the callbacks of one format.
    virtual void SetCallbacks(Format format, Callbacks callbacks) = 0;

    // Full-screen ads: Interstitial, Rewarded and AppOpen.
    virtual void LoadAd(Format format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(Format format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(Format format, const std::string& adUnitId, const std::string& placement) = 0;

    // Banner and MREC views (Format::Banner or Format::MRec). Creating a view starts its load.
    virtual void CreateBanner(Format format, const std::string& adUnitId, BannerPosition position) = 0;
    // Creates the view at a point given in density-independent units.
    virtual void CreateBannerAt(Format format, const std::string& adUnitId, float x, float y) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual Layout GetBannerLayout(const std::string& adUnitId) const = 0;
    // Pixels per density-independent unit of the screen.
    virtual float GetScreenDensity() const = 0;

    // Shorthands for the ad layer.
    void LoadInterstitial(const std::string& id) { LoadAd(Format::Interstitial, id); }
    bool IsInterstitialReady(const std::string& id) const { return IsAdReady(Format::Interstitial, id); }
    void ShowInterstitial(const std::string& id, const std::string& placement) {
        ShowAd(Format::Interstitial, id, placement);
    }
    void LoadRewardedAd(const std::string& id) { LoadAd(Format::Rewarded, id); }
    bool IsRewardedAdReady(const std::string& id) const { return IsAdReady(Format::Rewarded, id); }
    void ShowRewardedAd(const std::string& id, const std::string& placement) {
        ShowAd(Format::Rewarded, id, placement);
    }
    void LoadAppOpenAd(const std::string& id) { LoadAd(Format::AppOpen, id); }
    bool IsAppOpenAdReady(const std::string& id) const { return IsAdReady(Format::AppOpen, id); }
    void ShowAppOpenAd(const std::string& id, const std::string& placement) {
        ShowAd(Format::AppOpen, id, placement);
    }

    // "INTER", "REWARDED", "APPOPEN", "BANNER" or "MREC".
    static std::string_view FormatLabel(Format format);
    // The code's name for logs ("NO_FILL", "NETWORK_ERROR", ...).
    static std::string_view ErrorCodeName(ErrorCode code);
};

}  // namespace engine::sdk
