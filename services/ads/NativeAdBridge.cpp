/*
 * Forwards native-ad calls to a plugin object by method name and text arguments, and routes the
 * plugin's messages back to the bridge they name. The plugin takes one message handler, so the
 * first bridge installs a shared one for the engine, and a map from listener name to receiver
 * picks the target. Each bridge adds its receiver and creates its plugin object on construction,
 * then removes both on destruction. Without a running engine or an available plugin, the object
 * number stays 0 and the calls return early.
 */
#include "services/ads/NativeAdBridge.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/sdk/PlatformServices.h"

namespace {

// Routes the plugin's messages to the bridge whose listener object they name; one router per engine.
struct NativeMessageRouter : engine::EngineSystem {
    bool installed = false;
    std::map<std::string, NativeAdBridge::Receiver> receivers;
};

// The plugin is looked up for each use, not stored, so a bridge that outlives the engine gets null
// here and does nothing.
engine::sdk::NativeAdPlugin* Plugin() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    auto& plugin = e->System<engine::PlatformServices>().nativeAds();
    return plugin.IsAvailable() ? &plugin : nullptr;
}

NativeMessageRouter* Router() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->System<NativeMessageRouter>() : nullptr;
}

std::string Flag(bool b) {
    return b ? "true" : "false";
}

}  // namespace

NativeAdBridge::NativeAdBridge(const std::string& listenerObject, Receiver receiver)
    : listener_(listenerObject) {
    engine::sdk::NativeAdPlugin* plugin = Plugin();
    if (!plugin) return;
    // No null test is needed: Plugin() returned a pointer, so there is a current engine and
    // Router() finds it too.
    NativeMessageRouter* router = Router();
    if (!router->installed) {
        router->installed = true;
        engine::Engine* e = engine::Engine::Current();
        plugin->SetMessageHandler([e](const engine::sdk::NativeAdPlugin::Message& m) {
            auto& receivers = e->System<NativeMessageRouter>().receivers;
            auto it = receivers.find(m.listenerObject);
            if (it == receivers.end()) return;
            NativeAdBridge::Receiver r = it->second;  // the receiver may remove itself
            r(m.method, m.payload);
        });
    }
    // The receiver is stored before the plugin object exists, so a message sent during creation or
    // init already finds it. The map holds one receiver per name and the destructor erases by
    // name, so bridges alive together need different listener names.
    router->receivers[listener_] = std::move(receiver);
    _adManager = plugin->CreateObject(engine::sdk::NativeAdPlugin::kManagerClass);
    Call("init", {"activity"});
    Call("setListenerObject", {listener_});
}

NativeAdBridge::~NativeAdBridge() {
    if (!_adManager) return;
    // The receiver goes first, so a message that arrives while the object is being released finds
    // no target and is dropped.
    if (NativeMessageRouter* router = Router()) router->receivers.erase(listener_);
    if (engine::sdk::NativeAdPlugin* plugin = Plugin()) plugin->ReleaseObject(_adManager);
}

void NativeAdBridge::Call(const std::string& method, const std::vector<std::string>& args) {
    if (!_adManager) return;
    if (engine::sdk::NativeAdPlugin* plugin = Plugin()) plugin->Call(_adManager, method, args);
}

void NativeAdBridge::SetAdLoadedListener(const std::string& name) {
    Call("setAdLoadedListener", {name});
}
void NativeAdBridge::SetAdOpenedListener(const std::string& name) {
    Call("setAdOpenedListener", {name});
}
void NativeAdBridge::SetAdLoadFailListener(const std::string& name) {
    Call("setAdLoadFailListener", {name});
}
void NativeAdBridge::SetAdClosedListener(const std::string& name) {
    Call("setAdClosedListener", {name});
}
void NativeAdBridge::SetAdPaidListener(const std::string& name) {
    Call("setAdPaidListener", {name});
}
void NativeAdBridge::SetAdClickListener(const std::string& name) {
    Call("setAdClickListener", {name});
}
void NativeAdBridge::LoadNativeAd(const std::string& adUnitId) {
    Call("loadNativeAd", {adUnitId});
}

void NativeAdBridge::ShowNativeAd(const std::string& adPlacement, int closeDelay, bool randomize) {
    // The plugin takes text only, so numbers and flags are converted: a delay of 5 with randomize
    // on is sent as "5" and "true". The order of the list is the order of the plugin's parameters.
    Call("showNativeAd", {adPlacement, std::to_string(closeDelay), Flag(randomize)});
}

void NativeAdBridge::ShowNativeAdDouble(const std::string& adPlacement, const std::string& extraAdId,
                                        int closeDelay, bool randomize) {
    Call("showNativeAdDouble", {adPlacement, extraAdId, std::to_string(closeDelay), Flag(randomize)});
}

void NativeAdBridge::ShowNativeAdCollapsible(const std::string& adPlacement, int closeDelay, int clickDelay,
                                             bool randomize) {
    Call("showNativeAdCollapsible",
         {adPlacement, std::to_string(closeDelay), std::to_string(clickDelay), Flag(randomize)});
}

void NativeAdBridge::CloseNativeAdCollapsible() {
    Call("closeCollapsibleAd", {});
}

void NativeAdBridge::ShowNativeAdBanner(int refreshInterval, int bannerPosition) {
    Call("showNativeAdBanner", {std::to_string(refreshInterval), std::to_string(bannerPosition)});
}

int NativeAdBridge::GetNativeBannerHeight() {
    if (!_adManager) return 0;
    engine::sdk::NativeAdPlugin* plugin = Plugin();
    if (!plugin) return 0;
    // Calls the plugin directly because Call discards the answer.
    std::string answer = plugin->Call(_adManager, "getBannerHeight", {});
    try {
        // "96" gives 96 and an empty answer gives 0. Text without a leading number, or a number
        // too large for int, makes stoi throw, and the catch turns that into 0 as well.
        return answer.empty() ? 0 : std::stoi(answer);
    } catch (...) {
        return 0;
    }
}

void NativeAdBridge::CloseNativeAdBanner() {
    Call("closeNativeAdBanner", {});
}
void NativeAdBridge::setNativeAdConfig(const std::string& config) {
    Call("setNativeAdConfig", {config});
}
