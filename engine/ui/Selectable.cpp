/*
 * Tracks pointer and selection events as flags and shows the resulting state on the target
 * graphic. Handlers change a flag and then call ApplyState, which derives the state afresh through
 * currentSelectionState and starts the colour fade or swaps the sprite. No state is stored, so a
 * changed flag stays invisible until ApplyState runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Require(gameObject());
    // A graphic assigned beforehand is kept; otherwise one on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Require(gameObject());
}

void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Drops a press in progress, so that enabling the widget again does not show it as pressed.
    if (!value) pointerDown_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order is the priority. A selected widget under the pointer shows as selected, and disabled
// hides all the other flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    SelectionState st = currentSelectionState();
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (st) {
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
            default:
                break;
        }
        g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        // Sprites can only be swapped on an Image; other graphics are left as they are.
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        if (!spriteSaved_) {
            normalSprite_ = img->sprite();
            spriteSaved_ = true;
        }
        // Stays empty in the normal state, which clears the override.
        SpriteRef s;
        switch (st) {
            case SelectionState::Highlighted:
                s = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                s = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = spriteState.disabledSprite;
                break;
            default:
                break;
        }
        img->overrideSprite = s;
    }
}

void Selectable::Select() {
    if (auto* es = engine().FindSystem<EventSystem>()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnDisable() {
    // Clears the flags, so that a press, hover or selection from before does not reappear when the
    // widget is enabled again.
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when interaction is not allowed; the disabled state takes priority when the look is
    // chosen.
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag is kept, so a widget held down still looks pressed after the pointer leaves,
    // until the left button is released.
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyState();
}

}  // namespace engine
