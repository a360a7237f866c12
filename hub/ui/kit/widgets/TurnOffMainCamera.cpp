/*
 * Switches the game manager's main camera object off in Awake and on again in OnDestroy.
 */
#include "hub/ui/kit/widgets/TurnOffMainCamera.h"

#include "core/game/GameManager.h"
#include "engine/core/Log.h"

void TurnOffMainCamera::Awake() {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm || !gm->mainCamera) {
        engine::Log::Warning("TurnOffMainCamera: there is no main camera to switch off.");
        return;
    }
    camera_ = gm->mainCamera->gameObject();
    camera_->SetActive(false);
}

void TurnOffMainCamera::OnDestroy() {
    // The reference is empty if Awake found no camera, and then there is nothing to restore.
    if (engine::SceneObject* camera = camera_.get()) camera->SetActive(true);
}
