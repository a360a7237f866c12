#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Scrolls its content rectangle inside a viewport by dragging and the scroll wheel, with inertia and an
// elastic or clamped edge. Normalised positions run 0..1 (0: left / bottom, 1: right / top). Motion runs
// in LateUpdate on unscaled time; onValueChanged reports the normalised position whenever it changed.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll rect itself
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Vector2 velocity;
    UiEvent<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity = Vector2::zero(); }

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // Moves the content (only along the enabled axes).
    void SetContentAnchoredPosition(Vector2 position);
    // The content and view extents in viewport space.
    Rect viewBounds() {
        UpdateBounds();
        return viewBounds_;
    }
    Rect contentBounds() {
        UpdateBounds();
        return contentBounds_;
    }

    void OnEnable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);

    Rect viewBounds_, contentBounds_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 prevPosition_;
    Rect prevViewBounds_, prevContentBounds_;
    bool hasPrev_ = false;
};

}  // namespace engine
