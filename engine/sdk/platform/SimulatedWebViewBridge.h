#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/DelayedCalls.h"
#include "engine/sdk/platform/WebViewBridge.h"

namespace engine::sdk {

// A web view without a browser: it records what the game opens and posts, and plays the page's side through
// knobs (a load error, messages from the page, a responder that answers the game's messages).
class SimulatedWebViewBridge : public WebViewBridge {
public:
    using PageResponder = std::function<std::optional<std::string>(const std::string& messageToPage)>;

    explicit SimulatedWebViewBridge(MainThreadDispatcher& dispatcher) : calls_(dispatcher) {}

    void Open(const std::string& url, LoadCallback loaded) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    const std::string& CurrentUrl() const override { return url_; }
    void PostMessageToPage(const std::string& message) override;
    void SetOnMessageFromPage(MessageCallback onMessage) override { onMessage_ = std::move(onMessage); }

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    // A non-empty error makes the next loads fail.
    void SetLoadError(std::string error) { loadError_ = std::move(error); }
    void SetPageResponder(PageResponder responder) { responder_ = std::move(responder); }
    // The page sends a message to the game (delivered only while the page is open).
    void SimulatePageMessage(const std::string& message);

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<std::string>& MessagesToPage() const { return toPage_; }
    const std::vector<std::string>& MessagesFromPage() const { return fromPage_; }

private:
    DelayedCalls calls_;
    double latency_ = 0.2;
    std::string loadError_;
    PageResponder responder_;
    MessageCallback onMessage_;
    bool open_ = false;
    int generation_ = 0;  // a message sent by one page does not reach the game after it was closed
    std::string url_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> toPage_;
    std::vector<std::string> fromPage_;
};

}  // namespace engine::sdk
