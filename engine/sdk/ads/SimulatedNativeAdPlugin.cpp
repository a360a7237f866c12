/*
 * Acts as a native-ad plugin that is driven by method names with string arguments and answers with
 * messages to a named listener. Call picks the action for an object, and Load, Open and Close move
 * that object between empty, loaded and showing. Send turns each event into a message, using the
 * listener and method names registered on the object. Load, Open and Close each raise the object's
 * generation, and delayed steps compare it to drop work that belongs to an earlier state. A game
 * creates an object, registers its listener, loads, and shows only once the ad has loaded.
 */
#include "engine/sdk/ads/SimulatedNativeAdPlugin.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {
namespace {

// The whole text has to be a number: "30" gives 30, while "30s", " 30", an empty text or a value
// too large for int gives the fallback.
int ToInt(const std::string& text, int fallback) {
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

}  // namespace

SimulatedNativeAdPlugin::SimulatedNativeAdPlugin(MainThreadDispatcher& dispatcher, Random& random)
    : queue_(dispatcher), random_(random) {}

// ownRandom_ has to be declared before random_, which refers to the object it holds.
SimulatedNativeAdPlugin::SimulatedNativeAdPlugin(MainThreadDispatcher& dispatcher, uint32_t seed)
    : queue_(dispatcher), ownRandom_(std::make_unique<Random>(seed)), random_(*ownRandom_) {}

// Returns 0 on failure, which is never a valid id because numbering starts at 1. Ids aren't
// reused, so a delayed step for a released object can't reach a newer one.
int SimulatedNativeAdPlugin::CreateObject(const std::string& className) {
    if (!knobs_.available) return 0;
    if (className != kManagerClass) {
        Log::Warning("[NativeAds] unknown plugin class " + className);
        return 0;
    }
    int id = nextObject_++;
    objects_[id] = Object{};
    return id;
}

// The pointer stays valid while other objects are added, but not after ReleaseObject. Delayed
// steps therefore capture the id and look the object up again.
SimulatedNativeAdPlugin::Object* SimulatedNativeAdPlugin::Find(int object) {
    auto it = objects_.find(object);
    return it == objects_.end() ? nullptr : &it->second;
}

std::string SimulatedNativeAdPlugin::Call(int object, const std::string& method,
                                          const std::vector<std::string>& args) {
    if (!knobs_.available) return "";
    Object* o = Find(object);
    if (!o) {
        Log::Warning("[NativeAds] call of " + method + " on an unknown plugin object");
        return "";
    }
    // Guards each access to args. Surplus arguments are accepted and ignored.
    auto needs = [&](size_t count) {
        if (args.size() >= count) return true;
        Log::Warning("[NativeAds] " + method + " needs " + std::to_string(count) + " arguments");
        return false;
    };
    static const std::map<std::string, Event> kSetters = {
        {"setAdLoadedListener", Event::Loaded},     {"setAdOpenedListener", Event::Opened},
        {"setAdLoadFailListener", Event::LoadFail}, {"setAdClosedListener", Event::Closed},
        {"setAdPaidListener", Event::Paid},         {"setAdClickListener", Event::Click},
    };
    if (auto setter = kSetters.find(method); setter != kSetters.end()) {
        // The argument is the name of the method to call on the listener, stored per event.
        // Setting it again replaces the earlier name.
        if (needs(1)) o->methods[setter->second] = args[0];
        return "";
    }
    if (method == "init") return "";
    if (method == "setListenerObject") {
        if (needs(1)) o->listener = args[0];
        return "";
    }
    if (method == "setNativeAdConfig") {
        // Only stored for ConfigOf; it has no effect on how ads load or show.
        if (needs(1)) o->config = args[0];
        return "";
    }
    if (method == "loadNativeAd") {
        if (!needs(1)) return "";
        o->adUnitId = args[0];
        Load(object);
        return "";
    }
    if (method == "showNativeAd") {
        if (needs(1)) Open(object, Showing::FullScreen, args[0], knobs_.fullScreenSeconds, 0);
        return "";
    }
    if (method == "showNativeAdDouble") {
        if (needs(2)) Open(object, Showing::FullScreen, args[0], knobs_.fullScreenSeconds, 0);
        return "";
    }
    if (method == "showNativeAdCollapsible") {
        if (needs(1)) Open(object, Showing::Collapsible, args[0], knobs_.collapsibleSeconds, 0);
        return "";
    }
    if (method == "closeCollapsibleAd") {
        Close(object, Showing::Collapsible);
        return "";
    }
    if (method == "showNativeAdBanner") {
        // A missing or unreadable interval becomes 0, which means the banner is paid once and
        // doesn't refresh.
        int refresh = args.empty() ? 0 : ToInt(args[0], 0);
        Open(object, Showing::Banner, "banner", std::nullopt, refresh);
        return "";
    }
    if (method == "closeNativeAdBanner") {
        Close(object, Showing::Banner);
        return "";
    }
    if (method == "getBannerHeight") {
        // The height is known as soon as an ad is loaded, before any banner is shown. With the
        // default knob the answer is "150", and "0" when there is neither an ad nor an open
        // banner.
        bool has = o->loaded || o->showing == Showing::Banner;
        return std::to_string(has ? knobs_.bannerHeightPixels : 0);
    }
    Log::Warning("[NativeAds] unknown plugin method " + method);
    return "";
}

// Names are looked up at delivery, so a listener registered after the event was sent but before
// the delay ends still gets it. The payload is fixed when Send is called.
void SimulatedNativeAdPlugin::Send(int object, Event event, const std::string& payload, double delay) {
    queue_.Post(delay, [this, object, event, payload]() {
        Object* o = Find(object);
        if (!o) return;
        auto method = o->methods.find(event);
        if (method == o->methods.end() || o->listener.empty()) return;  // nobody listens for it
        if (handler_) handler_(Message{o->listener, method->second, payload});
    });
}

// The object must exist, since the result of Find isn't checked here; Call has done that already.
void SimulatedNativeAdPlugin::Load(int object) {
    Object* o = Find(object);
    if (o->loading || o->loaded) return;
    o->loading = true;
    uint64_t generation = ++o->generation;
    Log::Info("[NativeAds] loading unit " + SecretText::Mask(o->adUnitId));
    queue_.Post(knobs_.loadLatency, [this, object, generation]() {
        Object* current = Find(object);
        if (!current || current->generation != generation || !current->loading) return;
        current->loading = false;
        // forceNoFill wins over the rate, and the random source is used only for rates strictly
        // between 0 and 1, so certain outcomes leave its sequence alone.
        bool fills = !knobs_.forceNoFill && (knobs_.fillRate >= 1.0f ||
                                             (knobs_.fillRate > 0.0f && random_.Value() < knobs_.fillRate));
        if (!fills) {
            Send(object, Event::LoadFail, "No fill", 0.0);
            return;
        }
        // Set before the message goes out, so the game can show the ad straight from its loaded
        // listener.
        current->loaded = true;
        Send(object, Event::Loaded, "Ad loaded", 0.0);
    });
}

// Like Load, this relies on the caller having checked the object. A refused show only logs a
// warning; no message reaches the listener.
void SimulatedNativeAdPlugin::Open(int object, Showing kind, const std::string& placement,
                                   std::optional<double> autoClose, int refreshSeconds) {
    Object* o = Find(object);
    if (!o->loaded || o->showing != Showing::None) {
        Log::Warning("[NativeAds] show of " + placement + " refused: no ad loaded or one already open");
        return;
    }
    // While a banner is open, IsLoaded therefore stays true and a further loadNativeAd does
    // nothing.
    o->loaded = kind == Showing::Banner;  // a banner keeps its ad on screen; the others use it up
    o->showing = kind;
    o->placement = placement;
    uint64_t generation = ++o->generation;
    Send(object, Event::Opened, "Ad opened", knobs_.showLatency);
    PostPaid(object, generation, knobs_.showLatency, refreshSeconds);
    if (autoClose) {
        // The time on screen starts after the show latency, so a full-screen ad closes 3.1 after
        // the call with the defaults. If the ad was closed by hand before that, the generation has
        // moved on and the timer does nothing.
        queue_.Post(knobs_.showLatency + *autoClose, [this, object, generation, kind]() {
            Object* current = Find(object);
            if (current && current->generation == generation) Close(object, kind);
        });
    }
}

// Posts itself again after each payment when an interval is given. With a refresh of 30 and the
// default latency, payments fall at 0.1, 30.1, 60.1 and so on after the show call. Close ends the
// chain by raising the generation. The payload is built for each payment, so changed knobs apply
// from the next one.
void SimulatedNativeAdPlugin::PostPaid(int object, uint64_t generation, double delay, int refreshSeconds) {
    queue_.Post(delay, [this, object, generation, refreshSeconds]() {
        Object* o = Find(object);
        if (!o || o->generation != generation || o->showing == Showing::None) return;
        Send(object, Event::Paid, PaidPayload(*o), 0.0);
        if (refreshSeconds > 0) PostPaid(object, generation, refreshSeconds, refreshSeconds);
    });
}

void SimulatedNativeAdPlugin::Close(int object, Showing kind) {
    Object* o = Find(object);
    // The kind must match, so closeCollapsibleAd can't close an open banner or full-screen ad.
    if (!o || o->showing != kind) return;
    o->showing = Showing::None;
    // Matters for a banner, which kept its ad while open: after closing, a new load is needed
    // before the next show.
    o->loaded = false;
    ++o->generation;
    Send(object, Event::Closed, "Ad closed", 0.0);
}

std::string SimulatedNativeAdPlugin::PaidPayload(const Object& o) const {
    if (knobs_.paidPayloadOverride) return *knobs_.paidPayloadOverride;
    // The list becomes a JSON object because every element is a pair that starts with a string.
    // One entry of another shape would turn the whole record into an array.
    nlohmann::json record = {
        {"NetworkName", knobs_.networkName}, {"AdUnitIdentifier", o.adUnitId},
        {"Revenue", knobs_.revenue},         {"Placement", o.placement},
        {"CountryCode", knobs_.countryCode}, {"AdFormat", knobs_.adFormat},
    };
    return record.dump();
}

std::vector<int> SimulatedNativeAdPlugin::Objects() const {
    std::vector<int> ids;
    // Ids only grow and the map is sorted by id, which gives creation order. Released objects are
    // left out.
    for (const auto& entry : objects_) ids.push_back(entry.first);
    return ids;
}

SimulatedNativeAdPlugin::Showing SimulatedNativeAdPlugin::ShowingOf(int object) const {
    auto it = objects_.find(object);
    return it == objects_.end() ? Showing::None : it->second.showing;
}

std::string SimulatedNativeAdPlugin::PlacementOf(int object) const {
    auto it = objects_.find(object);
    // The object keeps its last placement after closing, so the state is checked as well to report
    // only an ad that is open.
    return it == objects_.end() || it->second.showing == Showing::None ? "" : it->second.placement;
}

bool SimulatedNativeAdPlugin::IsLoaded(int object) const {
    auto it = objects_.find(object);
    return it != objects_.end() && it->second.loaded;
}

std::string SimulatedNativeAdPlugin::ConfigOf(int object) const {
    auto it = objects_.find(object);
    return it == objects_.end() ? "" : it->second.config;
}

// Only an open ad can be clicked. The message names the placement as it is now, even if the ad
// closes before delivery.
void SimulatedNativeAdPlugin::ClickAd(int object) {
    Object* o = Find(object);
    if (!o || o->showing == Showing::None) return;
    Send(object, Event::Click, "Ad clicked at " + o->placement, 0.0);
}

void SimulatedNativeAdPlugin::CloseAd(int object) {
    Object* o = Find(object);
    if (!o || o->showing == Showing::None) return;
    Showing kind = o->showing;
    // Kind and generation are taken now, so if the ad closes by itself before the posted step
    // runs, the request doesn't carry over to the next ad.
    uint64_t generation = o->generation;
    queue_.Post(0.0, [this, object, kind, generation]() {
        Object* current = Find(object);
        if (current && current->generation == generation) Close(object, kind);
    });
}

}  // namespace engine::sdk
