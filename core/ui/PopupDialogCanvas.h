#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Pelican::UI {

// The one-line message popup used across the app ("No Video!", "No Internet!").
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static SingletonAttribute Attribute() { return {"Popup/PopupDialogCanvas", true}; }
    static constexpr const char* kTypeName = "PopupDialogCanvas";

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btnClose;

    bool IsShow() const { return isShow; }
    void OnAwake() override;
    void Show(const std::string& txt);
    void Hide();

private:
    bool isShow = false;
};

}  // namespace Pelican::UI
