/*
 * Shows a small HTML page in a web view and answers what its buttons ask about the screen size.
 * Start installs the message callback before it opens the page, so no early message is lost.
 * Messages go to OnMessageEmitted, whose reply is posted back to the page and appended there.
 * OnDestroy removes the callback.
 */
#include "core/tools/WebViewCommunication.h"

#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/WebViewBridge.h"

const char* WebViewCommunication::TestPageHtml() {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Web view test</title></head><body>"
           "<h1>Web view test</h1><p>Ask the app for the screen size.</p>"
           "<button onclick=\"post('GetDimensions')\">Dimensions</button>"
           "<button onclick=\"post('GetWidth')\">Width</button>"
           "<button onclick=\"post('GetHeight')\">Height</button>"
           "<p id=\"replies\"></p>"
           "<script>function post(m){window.app.postMessage(m);}"
           "window.app.onMessage=function(t){var p=document.getElementById('replies');"
           "p.innerHTML+=t+'<br>';};</script></body></html>";
}

void WebViewCommunication::Awake() {
    if (!Tools::DeveloperMode::Require("The web-view test page")) setEnabled(false);
}

void WebViewCommunication::Start() {
    if (!webViewPrefab) webViewPrefab = &engine().System<engine::PlatformServices>().webView();
    auto& web = *webViewPrefab;
    // The web view can outlive this component, so the callback holds a Ref and tests it before the
    // call.
    engine::Ref<WebViewCommunication> self(this);
    web.SetOnMessageFromPage([self](const std::string& message) {
        if (self) self->OnMessageEmitted(message);
    });
    opened_ = true;
    web.Open(std::string("data:text/html,") + TestPageHtml(), [](bool ok, const std::string& error) {
        if (!ok) engine::Log::Error("The web-view test page did not load: " + error);
    });
}

void WebViewCommunication::OnDestroy() {
    // Without a finished Start no callback was set here, so one that belongs to another user of
    // the same web view is left alone.
    if (!opened_ || !webViewPrefab) return;
    webViewPrefab->SetOnMessageFromPage(nullptr);
}

void WebViewCommunication::OnMessageEmitted(const std::string& message) {
    engine::Log::Info("Web view asks: " + message);
    const engine::Screen& screen = engine().screen();
    std::string width = std::to_string(screen.width), height = std::to_string(screen.height);
    std::string reply;
    // On a 1080 by 1920 screen "GetDimensions" gives { "width": "1080", "height": "1920" }, with
    // the numbers as strings, while "GetWidth" gives a bare 1080. The strings must match those in
    // the page's buttons.
    if (message == "GetDimensions")
        reply = "{ \"width\": \"" + width + "\", \"height\": \"" + height + "\" }";
    else if (message == "GetWidth")
        reply = width;
    else if (message == "GetHeight")
        reply = height;
    else {
        engine::Log::Warning("Unexpected message: " + message);
        return;
    }
    engine::Log::Info("Web view reply: " + reply);
    if (webViewPrefab) webViewPrefab->PostMessageToPage(reply);
}
