/*
 * Sets the map's hanging obstacles falling and reports a loss once a dog has dropped below y =
 * -15.
 */
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace TobiRK::SaveDoge {

void MapSaveDoge::HamGiDo() {
    for (auto& body : listObstacleNonKinematic) {
        if (!body) continue;
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        body->setGravityScale(0.4f);
    }
}

void MapSaveDoge::CheckGameOver() {
    for (auto& dog : Doge)
        if (dog && dog->transform()->position().y < -15.0f) {
            // One fallen dog is enough; returning here keeps it to one GameLose call per check.
            if (SaveDogeManager::Ins) SaveDogeManager::Ins->GameLose();
            return;
        }
}

}  // namespace TobiRK::SaveDoge
