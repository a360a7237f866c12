#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen as game code sees it. Front ends set the size; tests set whatever they need.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = -2;  // -1: never sleep, -2: system setting

    void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    }
    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace engine
