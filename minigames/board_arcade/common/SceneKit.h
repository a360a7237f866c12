/*
 * Sets up the main camera of a minigame's scene in one call: the caller picks the name, view size
 * and background, and gets the camera back to pass on.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace BoardArcade {

// The scene's main orthographic camera, looking at the origin from z = -10.
inline engine::Camera* CreateMainCamera(engine::Scene& scene, const std::string& name, float orthographicSize,
                                        engine::Color background) {
    engine::SceneObject* cam = scene.CreateObject(name);
    cam->setTag("MainCamera");
    // Standing back on z leaves flat content at z = 0 ten units in front of the camera.
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    return camera;
}

}  // namespace BoardArcade
