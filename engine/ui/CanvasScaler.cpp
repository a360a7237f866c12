/*
 * Derives a canvas scale factor from the screen size and stores it on the Canvas beside it. Apply
 * runs on enable and again from Canvas::UpdateRoot, so changed settings reach the canvas at its
 * next update.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Guards the divisions and the logarithms below against zero and negative sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float sx = screen.x / referenceResolution.x;
    float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the canvas at least as large as the reference on both axes;
            // Shrink keeps it at most as large.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space so that halving and doubling weigh the same.
            float m = Mathf::Clamp01(matchWidthOrHeight);
            float logW = std::log2(sx), logH = std::log2(sy);
            // Ratios 2 and 0.5 with m = 0.5 have logs 1 and -1, giving factor 1; a plain average
            // would give 1.25.
            return std::pow(2.0f, logW + (logH - logW) * m);
        }
    }
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    Screen& s = engine().screen();
    canvas->setScaleFactor(ComputeScaleFactor({static_cast<float>(s.width), static_cast<float>(s.height)}));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine
