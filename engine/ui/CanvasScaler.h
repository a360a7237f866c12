#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Sets the scale factor of the canvas on its object from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
    float scaleFactor = 1.0f;         // used by ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Pushes the factor to the canvas.
    void Apply();

    void OnEnable() override { Apply(); }
};

}  // namespace engine
