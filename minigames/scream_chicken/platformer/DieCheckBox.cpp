/*
 * Decides how a run ends from trigger contacts: the water and death zones of DieCheckBox on one
 * side, the finish of EndgameGoal on the other. Both react only to the chicken's collider, which
 * Initialize takes from the level manager, and both report through Endgame. The player's IsDead
 * flag links them, since a dead chicken can no longer win. Each detaches its callbacks after its
 * result, and only DieCheckBox can be rearmed, through Recover.
 */
#include "minigames/scream_chicken/platformer/DieCheckBox.h"

#include "core/kits/SimplePool.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

// Yields null while the manager, player or movement is missing. The handlers then match no
// contact, so Initialize has to run once the player is in place.
engine::Collider2D* ChickenColliderOf(PlatformLevelManager* manager) {
    if (!manager || !manager->Player() || !manager->Player()->Movement()) return nullptr;
    return manager->Player()->Movement()->NaturalCollider();
}

}  // namespace

void DieCheckBox::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    playerCollider = ChickenColliderOf(manager);
}

void DieCheckBox::AddListeners() {
    if (waterContatEvent) waterContatEvent->EnterTrigger2D = [this](engine::Collider2D* c) { OnWater(c); };
    if (dieCheckEvent) dieCheckEvent->EnterTrigger2D = [this](engine::Collider2D* c) { OnDeath(c); };
}

void DieCheckBox::RemoveListeners() {
    if (waterContatEvent) waterContatEvent->EnterTrigger2D = nullptr;
    if (dieCheckEvent) dieCheckEvent->EnterTrigger2D = nullptr;
}

// Needed before another life: OnDeath detached the water callback along with the death callback
// and left isTriggered set, which would block the next loss.
void DieCheckBox::Recover() {
    AddListeners();
    if (isTriggered) isTriggered = false;
}

float DieCheckBox::GetSurfaceY() const {
    return transform()->position().y + fxOffsetY;
}

void DieCheckBox::OnWater(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager) return;
    if (PlayerController* player = levelManager->Player()) player->OnContactWater();
    if (SoundController* sound = levelManager->GetSoundController())
        sound->PlaySound(ScreamChickenSound::WATER_DROP);
    engine::Vector3 at = transform()->position();
    // The splash takes its x from the chicken and its height from the box: for a box at y -5, the
    // default offset of 4 puts it at -1, while GetSurfaceY gives -4.
    if (!fxWaterDrop.empty())
        SimplePool::Spawn(fxWaterDrop, {other->transform()->position().x, at.y + fxOffsetYPlayerSplash, at.z},
                          engine::Quaternion::identity());
}

void DieCheckBox::OnDeath(engine::Collider2D* other) {
    if (!other || other != playerCollider || isTriggered || !levelManager) return;
    // Set before Endgame runs, so another death contact raised in the meantime cannot report a
    // second loss.
    isTriggered = true;
    // Marked before the loss is reported, so a body that still slides into the goal is turned away
    // there.
    if (PlayerController* player = levelManager->Player()) player->IsDead = true;
    levelManager->Endgame(LevelResult::Lose);
    RemoveListeners();
}

void EndgameGoal::Start() {
    if (triggerEvent) triggerEvent->EnterTrigger2D = [this](engine::Collider2D* c) { OnEnter(c); };
    if (fxConfetti) fxConfetti->SetActive(false);
}

void EndgameGoal::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    playerCollider = ChickenColliderOf(manager);
}

void EndgameGoal::OnEnter(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager) return;
    PlayerController* player = levelManager->Player();
    if (!player || player->IsDead) return;
    levelManager->Endgame(LevelResult::Win);
    if (SoundController* sound = levelManager->GetSoundController())
        sound->PlaySound(ScreamChickenSound::FINISH);
    if (fxConfetti) fxConfetti->SetActive(true);
    // Clearing the callbacks makes the win happen once, even if the chicken leaves the goal and
    // enters it again.
    if (triggerEvent) triggerEvent->EnterTrigger2D = triggerEvent->ExitTrigger2D = nullptr;
}

}  // namespace Quillo::Minigame::HoriEndless
