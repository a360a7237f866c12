#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/paint/PaintBrush.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

// A pointer that paints on every enabled, activated paintable sprite under it. Fingers are simulated by
// id: PressOrMove at a screen point (pixels from the bottom-left) with a pressure that scales the brush
// size, Release to lift. Each move paints the band from the finger's previous point. With followInput the
// pointer also takes the real primary pointer (mouse button or first touch) each frame.
class PaintPointer : public Component {
public:
    PaintBrush brush;
    Ref<Camera> eventCamera;  // the main camera when not set
    bool followInput = false;
    static constexpr int kInputFinger = -1;

    void PressOrMove(int fingerId, Vector2 screenPosition, float pressure = 1.0f);
    void Release(int fingerId);
    bool IsPressed(int fingerId) const { return fingers_.count(fingerId) != 0; }
    // Whether the last PressOrMove changed a pixel.
    bool lastChanged() const { return lastChanged_; }

    void Update() override;
    void OnDisable() override { fingers_.clear(); }

private:
    std::map<int, Vector3> fingers_;  // world point of each pressed finger
    bool lastChanged_ = false;
};

}  // namespace engine
