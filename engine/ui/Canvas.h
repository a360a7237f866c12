#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen-space mode sizes its RectTransform to the screen
// (divided by the scale factor) and places itself so that its world plane maps onto the screen: overlay
// canvases sit in screen pixels (world x, y = screen x, y); camera canvases sit planeDistance in front of
// their camera and fill its view. A nested canvas with overrideSorting draws with its own sortingOrder.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m);
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    // The scale from canvas units to screen pixels (set by a CanvasScaler on the same object, else 1).
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }
    float referencePixelsPerUnit = 100.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws with (its own when root or overriding, else its parent's).
    int effectiveSortingOrder() const;
    // The camera used to map this canvas to the screen: null for overlay (and for camera mode without a
    // camera), worldCamera or the main camera for world space.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Applies the scaler and the screen size to a root canvas's rectangle and pose.
    void UpdateRoot();
    // Updates every root canvas of the engine.
    static void ForceUpdateCanvases(Engine& engine);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
