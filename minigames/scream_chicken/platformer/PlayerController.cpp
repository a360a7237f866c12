/*
 * Ties the chicken to its level: contacts come in, and sounds, platform memory, death and revival
 * follow from them. Start installs callbacks on the collision relay, the movement, the skin
 * changer and the buffs, and OnDestroy takes them off again. Initialize needs a manager that
 * already has its map, because the collision manager is taken from there. The flag isVulnerable
 * acts as a shield: while it is true, a hit is absorbed.
 */
#include "minigames/scream_chicken/platformer/PlayerController.h"

#include "core/kits/SimplePool.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/UiIngame.h"

namespace Quillo::Minigame::HoriEndless {

void CollisionManager::Initialize() {
    dictPlatforms.clear();
    for (auto& platform : arrPlatforms)
        if (platform && platform->collider2D) AddPlatform(platform->collider2D.get(), platform.get());
}

void CollisionManager::AddPlatform(engine::Collider2D* collider, ScreamChickenPlatform* platform) {
    if (!collider) return;
    if (dictPlatforms.count(collider)) {
        engine::Log::Error("A platform collider is listed twice in the map; the first platform keeps it.");
        return;
    }
    dictPlatforms[collider] = platform;
}

ScreamChickenPlatform* CollisionManager::TryGetPlatform(engine::Collider2D* collider) const {
    auto it = dictPlatforms.find(collider);
    return it == dictPlatforms.end() ? nullptr : it->second.get();
}

// Walks arrPlatforms, not the dictionary, so a platform registered only through AddPlatform is not
// initialised here.
void CollisionManager::LoadTheme() {
    engine::Log::Info("Load Theme for Platforms");
    for (auto& platform : arrPlatforms)
        if (platform) platform->Init();
}

void PlayerController::Start() {
    if (movement) movement->IsDead = false;
    if (collideEvent)
        collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) { EnterCollide(c); };
    if (movement)
        movement->OnMouseTap = [this] {
            if (levelManager && levelManager->GetSoundController())
                levelManager->GetSoundController()->PlaySound(ScreamChickenSound::CHICKEN_TAP);
        };
    if (skinChanger && movement) {
        // The callback keeps its own reference to the movement and doesn't capture the controller.
        engine::Ref<PlayerMovement> move = movement;
        skinChanger->OnSkinChanged = [move](const std::string& controller) {
            if (move) move->SetAnimator(controller);
        };
    }
    HookBuffs();
}

// Runs once from Start, so a buff put into dictBuffs later gets no hooks from here.
void PlayerController::HookBuffs() {
    if (!playerBuffer) return;
    for (auto& [type, buff] : playerBuffer->dictBuffs) {
        if (!buff) continue;
        TypeBuff t = type;
        buff->OnActivateBuff = [this, t] {
            if (levelManager && levelManager->uiIngame) levelManager->uiIngame->ToggleButtonBooster(t, false);
            // The flag is raised with the bubble and lowered when it goes; CheckInvulnerable
            // relies on this pairing.
            if (t == TypeBuff::BUBBLE_SHIELD) isVulnerable = true;
            if (t == TypeBuff::LIFE_BOAY && levelManager && levelManager->GetWaterSwimPlatform())
                levelManager->GetWaterSwimPlatform()->Toggle(true);
        };
        buff->OnDeactivateBuff = [this, t] {
            if (levelManager && levelManager->uiIngame) levelManager->uiIngame->ToggleButtonBooster(t, true);
            if (t == TypeBuff::BUBBLE_SHIELD) isVulnerable = false;
            if (t == TypeBuff::LIFE_BOAY && levelManager && levelManager->GetWaterSwimPlatform())
                levelManager->GetWaterSwimPlatform()->Toggle(false);
        };
    }
}

// Most of these callbacks capture this controller, so they are cleared before it goes; a later
// collision, tap or buff change would otherwise call into a destroyed object.
void PlayerController::OnDestroy() {
    if (collideEvent) collideEvent->OnEnterCollide = nullptr;
    if (movement) movement->OnMouseTap = nullptr;
    if (skinChanger) skinChanger->OnSkinChanged = nullptr;
    if (playerBuffer)
        for (auto& [type, buff] : playerBuffer->dictBuffs)
            if (buff) buff->OnActivateBuff = buff->OnDeactivateBuff = nullptr;
}

void PlayerController::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    LevelMap* map = manager ? manager->GetLevelMap() : nullptr;
    collisionManager = map ? map->GetCollisionManager() : nullptr;
    // Forgets the platform of the previous map, so a revive before the first contact uses
    // spawnPosition.
    currentPlatform = nullptr;
}

void PlayerController::EnterCollide(const engine::Collision2D& c) {
    // Picks the side of the contact that isn't the chicken: otherCollider, unless it is null or
    // sits on this same object, in which case collider is taken.
    engine::Collider2D* other =
        c.otherCollider && c.otherCollider->gameObject() != gameObject() ? c.otherCollider : c.collider;
    if (!other) return;
    // Stored before the tag and speed checks, so even a soft touch or a platform not tagged Ground
    // moves the revive point. A collider unknown to the map leaves the old one in place.
    if (collisionManager)
        if (ScreamChickenPlatform* platform = collisionManager->TryGetPlatform(other))
            currentPlatform = platform;
    if (other->gameObject()->tag() != "Ground") return;
    float speed = c.relativeVelocity.magnitude();
    // Soft contacts stay silent: a relative speed of 3 ends here, while 5 plays the landing sound
    // and spawns the stars.
    if (speed <= 4.0f) return;
    if (levelManager && levelManager->GetSoundController())
        levelManager->GetSoundController()->PlaySound(ScreamChickenSound::LAND_GROUND);
    if (!fxCollideStar.empty() && c.contactCount() > 0)
        SimplePool::Spawn(fxCollideStar, {c.contacts[0].point.x, c.contacts[0].point.y, 0},
                          engine::Quaternion::identity());
}

bool PlayerController::CheckInvulnerable() {
    // Read before the bubble is dropped, because Deactivate runs the hook that sets isVulnerable
    // to false; returning the field afterwards would report an absorbed hit as a deadly one. If
    // the flag was set without an active bubble, the hit is absorbed and the flag stays.
    bool was = isVulnerable;
    if (isVulnerable && playerBuffer && playerBuffer->IsActive(TypeBuff::BUBBLE_SHIELD)) {
        if (levelManager && levelManager->GetSoundController())
            levelManager->GetSoundController()->PlaySound(ScreamChickenSound::POP_BUBBLE);
        playerBuffer->Deactivate(TypeBuff::BUBBLE_SHIELD);
        if (movement) movement->BubbleJump(1.0f, 1.0f);
    }
    return was;
}

void PlayerController::OnCollideDeadlyTrap() {
    if (CheckInvulnerable()) return;
    if (levelManager) levelManager->Endgame(LevelResult::Lose);
    if (levelManager && levelManager->GetSoundController())
        levelManager->GetSoundController()->PlaySound(ScreamChickenSound::CHICKEN_DIE);
    ToggleDead(true);
}

void PlayerController::OnContactWater() {
    if (playerBuffer && playerBuffer->IsActive(TypeBuff::LIFE_BOAY)) return;
    // Called for its side effect: an active bubble pops and throws the chicken up. The result is
    // ignored, so this method itself never ends the run.
    CheckInvulnerable();
}

// Death also freezes the body, but passing false only clears the two flags; it is Revive that
// makes the body move again.
void PlayerController::ToggleDead(bool isDead) {
    IsDead = isDead;
    if (movement) {
        movement->IsDead = isDead;
        if (isDead) movement->FreezeMovement();
    }
}

void PlayerController::Revive() {
    // The platform recovers first, before it is asked for its revive position below.
    if (currentPlatform) currentPlatform->Recover();
    IsDead = false;
    if (movement) movement->IsDead = false;
    // Detached from any parent first, so the rotation and position that follow are not carried
    // along by a moving one.
    transform()->SetParent(nullptr, true);
    transform()->setRotation(engine::Quaternion::identity());
    // Before any platform was touched the chicken goes back to where the level placed it.
    transform()->setPosition(currentPlatform ? currentPlatform->GetRevivePos() : spawnPosition);
    if (movement) {
        movement->ResumeMovement();
        movement->IsControllable = true;
    }
}

}  // namespace Quillo::Minigame::HoriEndless
