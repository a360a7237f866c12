#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// The ad network SDK as the ad layer sees it: the SDK start with its adapter statuses, a rewarded preloader
// that keeps a buffer of ready ads per ad unit, app-open ads, banner views (collapsible on request) and the
// user-consent service. Every callback arrives later on the main thread, never inside the call.
class AdNetworkSdk {
public:
    struct AdapterStatus {
        enum class State { NotReady, Ready };
        State state = State::NotReady;
        std::string description;
        int latencyMs = 0;
    };
    // Adapter name to status.
    using InitializationStatus = std::map<std::string, AdapterStatus>;
    // Called with no status when the start failed.
    using InitCallback = std::function<void(const std::optional<InitializationStatus>&)>;

    struct AdError {
        int code = 0;
        std::string message;
        std::string domain;
    };

    // A paid event: value in millionths of the currency unit.
    struct AdValue {
        enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
        int64_t valueMicros = 0;
        std::string currencyCode;
        Precision precision = Precision::Unknown;
    };

    struct Reward {
        std::string type;
        double amount = 0.0;
    };

    struct AdRequest {
        std::map<std::string, std::string> extras;  // e.g. "collapsible" = "bottom"
        std::vector<std::string> keywords;
    };

    struct ResponseInfo {
        std::string responseId;
        std::string adapterName;
        std::string ToString() const {
            return "{ResponseId: " + responseId + ", Adapter: " + adapterName + "}";
        }
    };

    // A loaded full-screen ad (a preloaded rewarded ad or an app-open ad). It can be shown once.
    class FullScreenAd {
    public:
        struct Callbacks {
            std::function<void(const AdValue&)> onPaid;
            std::function<void()> onImpressionRecorded;
            std::function<void()> onClicked;
            std::function<void()> onOpened;
            std::function<void()> onClosed;
            std::function<void(const AdError&)> onFailedToShow;
        };
        virtual ~FullScreenAd() = default;
        virtual void SetCallbacks(Callbacks callbacks) = 0;
        // Shows the ad; onUserEarnedReward is called for rewarded ads only.
        virtual void Show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
        virtual std::string AdUnitId() const = 0;
        virtual ResponseInfo GetResponseInfo() const = 0;
        virtual void Destroy() = 0;
    };

    struct AdSize {
        int width = 320;  // density-independent units
        int height = 50;
        // The anchored adaptive banner size for a given width.
        static AdSize AnchoredAdaptive(int width);
    };

    enum class AdPosition { Top, Bottom, Center, TopLeft, TopRight, BottomLeft, BottomRight };

    class BannerView {
    public:
        struct Callbacks {
            std::function<void()> onLoaded;
            std::function<void(const AdError&)> onLoadFailed;
            std::function<void(const AdValue&)> onPaid;
            std::function<void()> onImpressionRecorded;
            std::function<void()> onClicked;
            std::function<void()> onFullScreenContentOpened;
            std::function<void()> onFullScreenContentClosed;
            std::function<void()> onExpanded;   // a collapsible banner opened to its large form
            std::function<void()> onCollapsed;  // and went back to the strip
        };
        virtual ~BannerView() = default;
        virtual void SetCallbacks(Callbacks callbacks) = 0;
        virtual void LoadAd(const AdRequest& request) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual void Destroy() = 0;
        // Whether the ad that loaded last is a collapsible one.
        virtual bool IsCollapsible() const = 0;
        virtual ResponseInfo GetResponseInfo() const = 0;
        virtual float GetHeightInPixels() const = 0;
    };

    struct PreloadConfiguration {
        std::string adUnitId;
        AdRequest request;
        int bufferSize = 2;
    };
    // The first argument of each is the preload id, which is the ad unit id.
    struct PreloadCallbacks {
        std::function<void(const std::string&, const ResponseInfo&)> onAdPreloaded;
        std::function<void(const std::string&, const AdError&)> onAdFailedToPreload;
        std::function<void(const std::string&)> onAdsExhausted;
    };

    using AppOpenCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;

    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    struct ConsentRequestParameters {
        bool tagForUnderAgeOfConsent = false;
    };
    struct FormError {
        int code = 0;
        std::string message;
    };
    // Called with no error on success.
    using ConsentCallback = std::function<void(const std::optional<FormError>&)>;

    virtual ~AdNetworkSdk() = default;

    virtual void Initialize(InitCallback onInitialized) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool enabled) = 0;
    virtual void SetPauseAppWhileAdShows(bool enabled) = 0;
    // The SDK's main-thread executor.
    virtual void RunOnMainThread(std::function<void()> task) = 0;
    virtual void OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) = 0;

    // Rewarded preloading, one buffer per ad unit. Answers false when the unit already preloads.
    virtual bool StartRewardedPreload(const PreloadConfiguration& configuration,
                                      PreloadCallbacks callbacks) = 0;
    virtual bool IsRewardedAdAvailable(const std::string& adUnitId) const = 0;
    // Takes one ready ad out of the buffer; null when the buffer is empty.
    virtual std::shared_ptr<FullScreenAd> DequeueRewardedAd(const std::string& adUnitId) = 0;
    virtual void StopRewardedPreload(const std::string& adUnitId) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AppOpenCallback onLoaded) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    // User-consent service.
    virtual void UpdateConsentInfo(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    // Loads and shows the consent form when the status is Required; calls back when it is dismissed or was
    // not needed, with the form error when it failed.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;

    // "UNKNOWN", "NOT_REQUIRED", "REQUIRED" or "OBTAINED".
    static const char* ConsentStatusName(ConsentStatus status);
};

}  // namespace engine::sdk
