/*
 * Shows and hides a scene popup together with the game's input block, and builds the popup's
 * objects. The builder returns a hidden root and buttons that do nothing yet; a popup class wires
 * them, for instance through RunThenHide, and its Show and Hide then switch the object that
 * carries it.
 */
#include "minigames/board_arcade/common/ScenePopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace BoardArcade {

using engine::Color;
using engine::UiFactory;
using engine::UiPlacement;

void ScenePopup::Show() {
    gameObject()->SetActive(true);
    BlockInput(true);
}

void ScenePopup::Hide() {
    gameObject()->SetActive(false);
    BlockInput(false);
}

void ScenePopup::RunThenHide(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // The listener holds a Ref and tests it twice: before the action, and again after it, since
    // the action itself may destroy the popup.
    engine::Ref<ScenePopup> self(this);
    button->onClick.AddListener([self, action = std::move(action)] {
        if (!self) return;
        action();
        if (ScenePopup* popup = self.get()) popup->Hide();
    });
}

ScenePopupParts BuildScenePopup(engine::SceneObject* canvas, const std::string& name,
                                const std::string& title, const std::vector<PopupButton>& buttons) {
    ScenePopupParts parts;
    parts.root = UiFactory::CreateSubCanvas(canvas, name, 4);
    UiFactory::AddImage(parts.root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    // The panel grows by the same 190 step that parts the buttons: two buttons give a height of
    // 740 and stand at -270 and -460 from the top.
    float height = 360.0f + 190.0f * static_cast<float>(buttons.size());
    engine::SceneObject* panel =
        UiFactory::AddImage(parts.root, "Panel", UiPlacement::Center({0, 0}, {820, height}),
                            Color(0.14f, 0.12f, 0.24f, 0.97f))
            ->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -110}, {760, 140}), title, 90);
    // The colours repeat after three, so a fourth button is green again.
    const Color colors[] = {{0.3f, 0.75f, 0.35f, 1}, {0.98f, 0.62f, 0.2f, 1}, {0.3f, 0.5f, 0.9f, 1}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        float y = -270.0f - 190.0f * static_cast<float>(i);
        parts.buttons.push_back(UiFactory::AddButton(panel, buttons[i].name,
                                                     UiPlacement::At({0.5f, 1.0f}, {0, y}, {560, 160}),
                                                     buttons[i].label, {}, colors[i % 3]));
    }
    parts.root->SetActive(false);
    return parts;
}

}  // namespace BoardArcade
