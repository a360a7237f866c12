/*
 * Sets the camera's orthographic size on each enable; without a hub it uses the campaign size, and
 * without a camera it does nothing.
 */
#include "minigames/soccer/hub/FixSizeCameraWin.h"

#include "engine/render/Camera.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void FixSizeCameraWin::OnEnable() {
    engine::Camera* camera = cameraWin.get();
    if (!camera) return;
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    int mode = hub ? hub->gameMode : SimpleLevelMenuManager::kModeCampaign;
    camera->orthographicSize = mode != SimpleLevelMenuManager::kModeCampaign ? sizePvp : sizeCampaign;
}

}  // namespace Pelican::VintorSoccer
