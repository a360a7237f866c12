/*
 * Handles what happens when the chicken touches a buff, a jelly or a themed special item.
 * ItemCollectable wires the trigger to virtual EnterTrigger and ExitTrigger methods and stores the
 * chicken's collider in Initialize, which the subclasses compare with the touching one. A buff is
 * used up by switching its object off, a jelly stays and counts its bounces, and a pumpkin guards
 * itself with isBroken. Contacts before Initialize are refused, since no collider is known yet.
 */
#include "minigames/scream_chicken/platformer/MapItems.h"

#include <cmath>

#include "core/data/ScreamChickenDataManager.h"
#include "core/kits/SimplePool.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

void PlayItemSound(PlatformLevelManager* manager, ScreamChickenSound sound) {
    if (manager && manager->GetSoundController()) manager->GetSoundController()->PlaySound(sound);
}

}  // namespace

void ItemCollectable::Start() {
    if (!triggerEvent) return;
    // Goes through the virtual method, so each subclass gets its own reaction. The lambda keeps a
    // bare pointer to this item, which is why OnDestroy clears both callbacks.
    triggerEvent->EnterTrigger2D = [this](engine::Collider2D* c) { EnterTrigger(c); };
    triggerEvent->ExitTrigger2D = [this](engine::Collider2D* c) { ExitTrigger(c); };
}

void ItemCollectable::OnDestroy() {
    if (triggerEvent) triggerEvent->EnterTrigger2D = triggerEvent->ExitTrigger2D = nullptr;
}

void ItemCollectable::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    PlayerController* player = manager ? manager->Player() : nullptr;
    // Left null when the player or its movement is missing. EnterTrigger refuses a null contact,
    // so the item then reacts to nothing.
    playerCollider = player && player->Movement() ? player->Movement()->NaturalCollider() : nullptr;
}

void ItemBuff::EnterTrigger(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager) return;
    // This switch just picks the sound; a type without a case would still be activated below,
    // silently.
    switch (typeBuff) {
        case TypeBuff::HELICAP:
            PlayItemSound(levelManager.get(), ScreamChickenSound::GET_HELICAP);
            break;
        case TypeBuff::LIFE_BOAY:
            PlayItemSound(levelManager.get(), ScreamChickenSound::GET_LIFEBOAY);
            break;
        case TypeBuff::BUBBLE_SHIELD:
            PlayItemSound(levelManager.get(), ScreamChickenSound::GET_BUBBLE);
            break;
    }
    if (PlayerController* player = levelManager->Player())
        if (player->GetPlayerBuffer()) player->GetPlayerBuffer()->Activate(typeBuff);
    // Runs even if the player has no buffer to activate, so a touched item is gone either way.
    gameObject()->SetActive(false);
}

void JellyBounce::EnterTrigger(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager || !levelManager->Player()) return;
    PlayItemSound(levelManager.get(), ScreamChickenSound::JUMP_JELLY);
    float baseY = baseTransform ? baseTransform->position().y : transform()->position().y;
    // The comparison is strict: with the base at 2.0, a chicken at 2.5 is sent up, while one at
    // exactly 2.0 is sent down.
    float direction = other->transform()->position().y > baseY ? 1.0f : -1.0f;
    // Movement() needs no check of its own here, as the matching collider was obtained through it
    // in Initialize.
    levelManager->Player()->Movement()->BubbleJump(direction, configJumpForce);
    ++bounceCount;
}

void Pumpkin::Start() {
    // This override replaces the base Start, so without the call the trigger would never be wired.
    ItemCollectable::Start();
    isBroken = false;
    if (typeTheme != TypeTheme::HALLOWEEN) return;
    // The pieces ride along, out of the way, until the pumpkin breaks.
    for (auto& collider : arrCollider2D)
        if (collider) collider->setIsTrigger(true);
    // Kinematic bodies are not moved by gravity or forces, which keeps the pieces in place until
    // Burst.
    for (auto& body : arrRb)
        if (body) body->setBodyType(engine::RigidbodyType2D::Kinematic);
}

void Pumpkin::Initialize(PlatformLevelManager* manager) {
    ItemCollectable::Initialize(manager);
    ThemeController* theme = manager ? manager->ThemeControllerRef() : nullptr;
    // Without a theme controller the item stays hidden. The theme must be special and also be this
    // item's own.
    bool shown = theme && theme->IsSpecial() && theme->specialTheme == typeTheme;
    gameObject()->SetActive(shown);
}

void Pumpkin::EnterTrigger(engine::Collider2D* other) {
    // isBroken keeps a second contact from adding to the stock again, because the object itself
    // stays active for the effect and the flying pieces.
    if (isBroken || !other || other != playerCollider) return;
    ScreamChickenDataManager::IncreaseSpecialItemAmount(typeSpecialItem);
    PlayItemSound(levelManager.get(), ScreamChickenSound::PUMPKIN_BREAK);
    isBroken = true;
    if (visual) {
        visual->SetActive(false);
        // The effect needs a visual to give its position. It is then parented to the pumpkin,
        // since under the visual it would be hidden with it.
        if (!fxAcquired.empty())
            if (engine::SceneObject* fx = SimplePool::Spawn(fxAcquired, visual->transform()->position(),
                                                            engine::Quaternion::identity()))
                fx->transform()->SetParent(transform(), true);
    }
    if (typeTheme == TypeTheme::HALLOWEEN) Burst();
}

// The shell goes and every piece flies out from the centre, spinning.
void Pumpkin::Burst() {
    // Index 0 is the shell, so both loops below start at 1. Empty lists simply skip them.
    if (!arrRb.empty() && arrRb[0]) arrRb[0]->gameObject()->SetActive(false);
    engine::Vector3 centre = transform()->position();
    for (size_t i = 1; i < arrCollider2D.size(); ++i)
        if (arrCollider2D[i]) arrCollider2D[i]->setIsTrigger(false);
    for (size_t i = 1; i < arrRb.size(); ++i) {
        engine::Rigidbody2D* body = arrRb[i].get();
        if (!body) continue;
        // Must precede the impulse, because a kinematic body does not respond to forces.
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        engine::Vector3 at = body->transform()->position();
        engine::Vector2 dir{at.x - centre.x, at.y - centre.y};
        float length = std::hypot(dir.x, dir.y);
        // Gives each piece the same impulse whatever its distance: an offset of (3, 4) has length
        // 5, becomes (0.6, 0.8) and yields an impulse of (6, 8). A piece exactly at the centre
        // gets no push, just the torque.
        if (length > 0.0f) dir = {dir.x / length, dir.y / length};
        body->AddForce({dir.x * kPieceImpulse, dir.y * kPieceImpulse}, engine::ForceMode2D::Impulse);
        body->AddTorque(kPieceTorque);
    }
}

}  // namespace Quillo::Minigame::HoriEndless
