#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// Switches a canvas to screen-space-camera rendering.
class CanvasSwitchRenderMode : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> targetCamera;
    float planeDistance = 100.0f;

    void SwitchToScreenSpaceCamera();
};
