#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything drawn on a canvas. A graphic receives raycasts (when raycastTarget is set) over its
// rectangle, clipped by the masks and canvas groups above it.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    MaterialRef material;

    CanvasRenderer& canvasRenderer() { return canvasRenderer_; }
    const CanvasRenderer& canvasRenderer() const { return canvasRenderer_; }
    RectTransform* rectTransform() const;
    // The nearest canvas among the object and its parents; null outside a canvas.
    Canvas* canvas() const;

    // Whether a screen point hits this graphic: its rectangle contains the point and every mask and canvas
    // group above lets the ray through. Does not look at raycastTarget or activity.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // The colour the graphic shows: its colour times the transition tint, the renderer alpha and the
    // alpha of the canvas groups above it.
    Color visibleColor() const;
    // Whether a mask above clips the graphic away entirely.
    bool IsClippedOut() const;

    // Transitions take effect at once in the headless model.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Asks the layout above to rebuild (text or sprite changes).
    void SetLayoutDirty();
    virtual void SetNativeSize() {}

    void Awake() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    CanvasRenderer canvasRenderer_;
};

}  // namespace engine
