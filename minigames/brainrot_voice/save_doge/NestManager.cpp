/*
 * Sets up the nest's side at Start, then releases its bees through ReleaseStep, adding each to the
 * manager's listBeeMove.
 */
#include "minigames/brainrot_voice/save_doge/NestManager.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/save_doge/BeeMove.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace TobiRK::SaveDoge {

void NestManager::Start() {
    if (isLeft && spriteNestOut) {
        spriteNestOut->transform()->setLocalEulerAngles({0, 180, 0});
        engine::Vector3 p = spriteNestOut->transform()->localPosition();
        spriteNestOut->transform()->setLocalPosition({0.45f, p.y, p.z});
    }
}

void NestManager::ReleaseStep() {
    // The frame count is shared, so all nests release on the same frames, such as 30, 60 and 90.
    if (numBee <= 0 || engine().time().frameCount % 30 != 0 || !createBee) return;
    BeeMove* bee = createBee(gameObject());
    // Counted before the null test, so a bee that could not be made is used up and not retried.
    --numBee;
    if (!bee) return;
    bee->transform()->setLocalPosition({0, isLeft ? -0.2f : 0.0f, 0});
    bee->Speed = -1.0f;
    bee->typeFollow = TypeFollow::FOLLOW;
    engine::Vector3 n = transform()->position();
    bee->Init({n.x, n.y}, isLeft);
    if (isLeft) bee->transform()->setLocalEulerAngles({0, 0, 180});
    // numBee is already reduced here, so 0 means this is the last bee.
    if (numBee == 0) bee->isPowerBee = true;
    if (spriteNestOut) {
        spriteNestOut->sortingOrder = -1;
        StartCoroutine(SendNestBackLater());
    }
    if (SaveDogeManager::Ins) SaveDogeManager::Ins->listBeeMove.emplace_back(bee);
}

engine::Routine NestManager::SendNestBackLater() {
    co_await engine::NextFrame{};
    if (spriteNestOut) spriteNestOut->sortingOrder = -1;
}

}  // namespace TobiRK::SaveDoge
