/*
 * Runs one button of a skin chooser and builds the objects of such a cell. Awake fills in missing
 * references and wires the press, Start writes the threshold, and OnEnable reads the progress
 * again, so a skin earned while the chooser was closed opens when it is next shown. A press goes
 * through SelectSkin to the game's Chosen.
 */
#include "minigames/board_arcade/common/UnlockSkinButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace BoardArcade {

using engine::Color;
using engine::UiFactory;
using engine::UiPlacement;

void UnlockSkinButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
    // This is a reference to the subclass's own field, so a label found below is stored there and
    // Start can use it.
    engine::Ref<engine::Text>& label = ThresholdLabel();
    if (!label) label = GetComponentInChildren<engine::Text>(true);
    if (!button) return;
    engine::Ref<UnlockSkinButton> self(this);
    button->onClick.AddListener([self] {
        if (UnlockSkinButton* b = self.get()) b->SelectSkin();
    });
}

void UnlockSkinButton::Start() {
    if (engine::Text* label = ThresholdLabel().get()) label->setText(std::to_string(Threshold()));
}

void UnlockSkinButton::OnEnable() {
    UnlockSkin();
}

void UnlockSkinButton::UnlockSkin() {
    // Progress equal to the threshold counts as open: with a threshold of 10, 9 is locked and 10
    // is not.
    bool locked = IsLocked();
    if (button) button->setInteractable(!locked);
    if (lockSkin) lockSkin->SetActive(locked);
    if (image) image->color = locked ? Color(0, 0, 0, 1) : Color::white();
}

void UnlockSkinButton::SelectSkin() {
    // SelectOnly clears the marks of the other buttons but does not set the chosen one's, so it is
    // set here.
    if (activeSkin) activeSkin->SetActive(true);
    Chosen();
}

void UnlockSkinButton::UnSelectSkin() {
    if (activeSkin) activeSkin->SetActive(false);
}

SkinButtonCell BuildSkinButtonCell(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                   engine::Vector2 size, const std::string& iconSprite,
                                   engine::Vector2 iconSize) {
    SkinButtonCell c;
    c.cell = UiFactory::AddPanel(parent, name, UiPlacement::Center(at, size));
    c.activeSkin =
        UiFactory::AddImage(c.cell, "ActiveSkin", UiPlacement::Stretch(-8), Color(1, 0.85f, 0.3f, 1))
            ->gameObject();
    c.button =
        UiFactory::AddButton(c.cell, "BtnSkin", UiPlacement::Stretch(), "", {}, Color(0.25f, 0.3f, 0.38f, 1));
    c.icon = UiFactory::AddImage(c.button->gameObject(), "Icon", UiPlacement::Center({0, 20}, iconSize),
                                 iconSprite);
    // The picture lies over the button and must not catch the press meant for it.
    c.icon->raycastTarget = false;
    c.label =
        UiFactory::AddLabel(c.button->gameObject(), "Unlock", UiPlacement::Band(0.0f, 60.0f, 10.0f), "", 34);
    c.lock = UiFactory::AddImage(c.button->gameObject(), "icon_lock",
                                 UiPlacement::At({1, 1}, {-10, -10}, {60, 60}), "icon_lock")
                 ->gameObject();
    c.activeSkin->SetActive(false);
    return c;
}

}  // namespace BoardArcade
