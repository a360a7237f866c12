/*
 * Turns a ball's touch into an opened door. A collider entering the trigger is looked up in the
 * level's collision manager, which is fetched on the first entry and then kept. On a match the
 * door's effect and removal come first, then the key's own, and the key deactivates itself last.
 */
#include "minigames/soccer/campaign/objects/CampaignKey.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/objects/CampaignSwitch.h"
#include "minigames/soccer/hub/SoundController.h"

namespace Pelican::VintorSoccer {

void CampaignKey::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit) {
        if (SingleLobbyManager* level = SingleLobbyManager::Instance())
            collisionManager = level->CollisionManager();
        isInit = true;
    }
    // A collider the manager does not know leaves both key and door untouched.
    if (!collisionManager || !collisionManager->Contains(other)) return;
    SoundController::Play(GameSound::IMPACT_KEY);
    if (CampaignDoor* door = campaignDoor.get()) {
        if (fxDoorDisappear) fxDoorDisappear(door->transform()->position());
        door->Disappear();
    }
    if (fxKeyDisappear) fxKeyDisappear(transform()->position());
    gameObject()->SetActive(false);
}

}  // namespace Pelican::VintorSoccer
