/*
 * Start picks the camera object once, the game manager's before the engine's main one, and Update
 * copies its orientation.
 */
#include "core/utilities/scene/LookAtCamera.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Pelican::Utilities {

void LookAtCamera::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->mainCamera)
        mainCamera = gm->mainCamera->gameObject();
    else if (engine::Camera* cam = engine::Camera::main(engine()))
        mainCamera = cam->gameObject();
}

void LookAtCamera::Update() {
    if (!mainCamera) return;
    const engine::Transform* cam = mainCamera->transform();
    // Using the camera's up as well makes the object follow the camera when it rolls.
    transform()->setRotation(engine::Quaternion::LookRotation(cam->forward(), cam->up()));
}

}  // namespace Pelican::Utilities
