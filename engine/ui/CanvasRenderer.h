#pragma once

#include "engine/core/Math.h"

namespace engine {

// Per-graphic drawing state kept apart from the graphic's own colour: culling, an extra alpha and the
// tint that selectable transitions apply.
struct CanvasRenderer {
    bool cull = false;
    float alpha = 1.0f;
    Color tint = Color::white();

    void SetAlpha(float a) { alpha = a; }
    float GetAlpha() const { return alpha; }
    void SetColor(Color c) { tint = c; }
    Color GetColor() const { return tint; }
};

}  // namespace engine
