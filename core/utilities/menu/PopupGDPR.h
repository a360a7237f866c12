#pragma once

#include <string>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The first-run thank-you and consent popup. It records the answer under "agreeGDPR" (1 agreed,
// 2 declined) and is offered at most once per install ("showGDPR").
class PopupGDPR : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> icon;
    std::string appTitle = "Minigame Collection";  // the app's display title (a build setting)

    void Show(bool isShown, bool isShowAni) override;
    void OnClickAgree();
    void OnClikNoAgree();
    // Whether the popup was offered before; if not, marks it offered and shows it.
    bool IsChecked();
};
