#pragma once

#include <functional>
#include <string>

namespace engine::sdk {

// An in-app web view with a message channel between its page and the game. Loading and messages from the
// page arrive later on the main thread.
class WebViewBridge {
public:
    using LoadCallback = std::function<void(bool ok, const std::string& error)>;
    using MessageCallback = std::function<void(const std::string& message)>;

    virtual ~WebViewBridge() = default;

    virtual void Open(const std::string& url, LoadCallback loaded) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual const std::string& CurrentUrl() const = 0;
    // Game to page; dropped with a warning while no page is open.
    virtual void PostMessageToPage(const std::string& message) = 0;
    // Page to game.
    virtual void SetOnMessageFromPage(MessageCallback onMessage) = 0;
};

}  // namespace engine::sdk
