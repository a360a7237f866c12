#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class Engine;

// What one camera sees this frame, in drawing order (first drawn first).
struct CameraView {
    const Camera* camera = nullptr;  // valid only while the frame is drawn
    Rect pixelRect;
    Color backgroundColor;
    bool clearsColor = true;
    std::vector<DrawItem> items;
};

// Everything the front end draws for the world this frame.
struct RenderFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    Rect safeArea;
    std::vector<CameraView> cameras;  // ascending camera depth
};

// Builds draw lists of the visible world renderers: active and enabled, with content, on a layer the camera
// draws, and inside its view. Order: sorting layer, sorting order, then distance along the camera's
// forward axis (farther first), then creation order. Renderers under a SortingGroup sort as one unit.
class RenderQueue {
public:
    static std::vector<DrawItem> Build(Engine& engine, const Camera& camera);
    static RenderFrame BuildFrame(Engine& engine);
};

}  // namespace engine
