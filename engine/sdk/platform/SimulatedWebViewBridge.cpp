/*
 * Carries out page loads and page messages as delayed calls, each remembering the generation_ it
 * started in. Open and Close raise that number, so a call belonging to an earlier page does
 * nothing when it comes due.
 */
#include "engine/sdk/platform/SimulatedWebViewBridge.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::sdk {

void SimulatedWebViewBridge::Open(const std::string& url, LoadCallback loaded) {
    openedUrls_.push_back(url);
    url_ = url;
    ++generation_;
    open_ = false;
    std::string error = loadError_;
    if (url.empty()) error = "No address to load";
    int generation = generation_;
    calls_.After(latency_, [this, error, generation, loaded = std::move(loaded)]() {
        // With two Opens in a row, generations 1 and 2, the first call finds 2 and returns without
        // running its loaded callback.
        if (generation != generation_) return;  // closed or replaced meanwhile
        open_ = error.empty();
        if (!open_) Log::Warning("Web view: cannot load " + url_ + ": " + error);
        if (loaded) loaded(open_, error);
    });
}

void SimulatedWebViewBridge::Close() {
    open_ = false;
    ++generation_;
    url_.clear();
}

void SimulatedWebViewBridge::PostMessageToPage(const std::string& message) {
    if (!open_) {
        Log::Warning("Web view: no page is open; the message is dropped");
        return;
    }
    toPage_.push_back(message);
    if (!responder_) return;
    // The answer goes the way of any page message, latency_ later, and is lost if the page closes
    // first.
    if (std::optional<std::string> answer = responder_(message)) SimulatePageMessage(*answer);
}

void SimulatedWebViewBridge::SimulatePageMessage(const std::string& message) {
    int generation = generation_;
    calls_.After(latency_, [this, generation, message]() {
        if (!open_ || generation != generation_) return;
        fromPage_.push_back(message);
        if (onMessage_) onMessage_(message);
    });
}

}  // namespace engine::sdk
