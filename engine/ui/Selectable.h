/*
 * Declares the shared base for widgets that react to pointer and selection events, together with
 * the colours and sprites for each visual state. The event overrides feed three private flags, and
 * these plus the interactable setting decide the state that ApplyState shows. The look settings
 * are plain public fields, so changing one has no visible effect until the next ApplyState.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;
class RectTransform;

// Tint for each state. The chosen colour is multiplied by colorMultiplier and reached over
// fadeDuration.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Override sprites for SpriteSwap. There is no entry for the normal state, which uses an empty
// override.
struct SpriteState {
    SpriteRef highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// Base of the interactive widgets: interactable state (also switched off by canvas groups above), the
// visual state (normal, highlighted, pressed, selected, disabled) and its colour or sprite transition on
// the target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The widget's own setting only; use IsInteractable to include the canvas groups.
    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // When left null, Awake looks for a graphic on this object. Without one, ApplyState does
    // nothing.
    Ref<Graphic> targetGraphic;

    SelectionState currentSelectionState() const;
    RectTransform* rectTransform() const;
    void Select();

    void Awake() override;
    // Shows the current state at once, including settings changed while the widget was disabled.
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    // Subclasses that override an event handler must call the base version or update the look
    // themselves.
    void ApplyState();

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    SpriteRef normalSprite_;
    bool spriteSaved_ = false;
};

}  // namespace engine
