#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine::sdk {
class WebViewBridge;
}

// A test page in the embedded web view that asks for the screen size. A developer tool: outside developer
// mode it switches itself off.
class WebViewCommunication : public engine::Component {
public:
    // The embedded web view the page is shown in; the platform's own when none is set.
    engine::sdk::WebViewBridge* webViewPrefab = nullptr;

    static const char* TestPageHtml();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Answers "GetDimensions", "GetWidth" and "GetHeight"; anything else is logged and not answered.
    void OnMessageEmitted(const std::string& message);

private:
    bool opened_ = false;
};
