/*
 * Swaps the camera's background colour on the first enable that finds a camera, and restores it on
 * destruction if that camera still exists.
 */
#include "minigames/tap_timing/horse_racing/WorldCurver.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace MiniGame::HorseRacing {

void WorldCurver::OnEnable() {
    // A second enable must stop here, or it would save the custom colour as the original.
    if (remembered_) return;
    if (!skyCamera) skyCamera = engine::Camera::main(engine());
    engine::Camera* camera = skyCamera.get();
    if (!camera) return;
    remembered_ = true;
    originalSkybox = camera->backgroundColor;
    camera->backgroundColor = customSkybox;
}

void WorldCurver::OnDestroy() {
    if (!remembered_) return;
    if (engine::Camera* camera = skyCamera.get()) camera->backgroundColor = originalSkybox;
}

}  // namespace MiniGame::HorseRacing
