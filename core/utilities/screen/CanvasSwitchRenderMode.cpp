/*
 * Fills in a missing canvas from its own object and a missing camera from the main one, and keeps
 * both for later calls.
 */
#include "core/utilities/screen/CanvasSwitchRenderMode.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

void CanvasSwitchRenderMode::SwitchToScreenSpaceCamera() {
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!targetCamera) targetCamera = engine::Camera::main(engine());
    // Every setting below goes to the canvas, so without one the switch stops here.
    if (!canvas) {
        engine::Log::Warning("CanvasSwitchRenderMode has no canvas to switch.");
        return;
    }
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = targetCamera;
    canvas->planeDistance = planeDistance;
}
