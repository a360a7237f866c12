#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/sdk/ads/NativeAdPlugin.h"
#include "engine/sdk/ads/SdkCallbackQueue.h"

namespace engine::sdk {

// A native-ad plugin with placeholder ads. It understands the manager class's methods: "init",
// "setListenerObject", the six "set...Listener" setters (loaded, opened, load fail, closed, paid, click),
// "loadNativeAd", "showNativeAd", "showNativeAdDouble", "showNativeAdCollapsible", "closeCollapsibleAd",
// "showNativeAdBanner", "getBannerHeight", "closeNativeAdBanner" and "setNativeAdConfig". Paid messages carry
// a JSON record with NetworkName, AdUnitIdentifier, Revenue, Placement, CountryCode and AdFormat.
class SimulatedNativeAdPlugin : public NativeAdPlugin {
public:
    struct Knobs {
        bool available = true;
        double loadLatency = 1.0;
        float fillRate = 1.0f;
        bool forceNoFill = false;
        double showLatency = 0.1;
        std::optional<double> fullScreenSeconds = 3.0;  // none: open until CloseAd
        std::optional<double> collapsibleSeconds;       // none: open until closed
        double revenue = 0.00015;                       // in the currency unit
        std::string networkName = "SimulatedNative";
        std::string countryCode = "US";
        std::string adFormat = "NATIVE";
        std::optional<std::string> paidPayloadOverride;  // sent instead of the JSON record
        int bannerHeightPixels = 150;
    };

    enum class Showing { None, FullScreen, Collapsible, Banner };

    SimulatedNativeAdPlugin(MainThreadDispatcher& dispatcher, Random& random);
    SimulatedNativeAdPlugin(MainThreadDispatcher& dispatcher, uint32_t seed);

    Knobs& knobs() { return knobs_; }

    bool IsAvailable() const override { return knobs_.available; }
    int CreateObject(const std::string& className) override;
    std::string Call(int object, const std::string& method, const std::vector<std::string>& args) override;
    void ReleaseObject(int object) override { objects_.erase(object); }
    void SetMessageHandler(MessageHandler handler) override { handler_ = std::move(handler); }

    // For the front end and tests.
    Showing ShowingOf(int object) const;
    // Every ad object the game created, in creation order.
    std::vector<int> Objects() const;
    std::string PlacementOf(int object) const;
    bool IsLoaded(int object) const;
    std::string ConfigOf(int object) const;
    void ClickAd(int object);
    void CloseAd(int object);

private:
    enum class Event { Loaded, Opened, LoadFail, Closed, Paid, Click };
    struct Object {
        std::string listener;
        std::map<Event, std::string> methods;
        std::string adUnitId;
        std::string config;
        bool loading = false;
        bool loaded = false;
        Showing showing = Showing::None;
        std::string placement;
        uint64_t generation = 0;
    };

    Object* Find(int object);
    void Send(int object, Event event, const std::string& payload, double delay);
    void Load(int object);
    void Open(int object, Showing kind, const std::string& placement, std::optional<double> autoClose,
              int refreshSeconds);
    void PostPaid(int object, uint64_t generation, double delay, int refreshSeconds);
    void Close(int object, Showing kind);
    std::string PaidPayload(const Object& o) const;

    SdkCallbackQueue queue_;
    std::unique_ptr<Random> ownRandom_;
    Random& random_;
    Knobs knobs_;
    MessageHandler handler_;
    std::map<int, Object> objects_;
    int nextObject_ = 1;
};

}  // namespace engine::sdk
