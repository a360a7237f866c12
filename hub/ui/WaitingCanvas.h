#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/tween/TweenHandle.h"

namespace Pelican::UI {

// A blocking waiting cover that hides itself after a time-out.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static SingletonAttribute Attribute() { return {"Popup/WaitingCanvas", true}; }
    static constexpr const char* kTypeName = "WaitingCanvas";

    bool IsShow() const { return isShow; }
    void OnAwake() override;
    // The text is not displayed. A new call replaces the running time-out.
    void Show(const std::string& txt, std::function<void()> timeoutAction, float timeout);
    void Hide();

private:
    bool isShow = false;
    engine::TweenHandle timeOutDisposable;
};

}  // namespace Pelican::UI
