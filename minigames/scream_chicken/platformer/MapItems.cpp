#include "minigames/scream_chicken/platformer/MapItems.h"

#include "core/data/ScreamChickenDataManager.h"
#include "core/kits/SimplePool.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/SoundController.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

void PlayItemSound(PlatformLevelManager* manager, ScreamChickenSound sound) {
    if (manager && manager->GetSoundController()) manager->GetSoundController()->PlaySound(sound);
}

}  // namespace

void ItemCollectable::Start() {
    if (!triggerEvent) return;
    triggerEvent->EnterTrigger2D = [this](engine::Collider2D* c) { EnterTrigger(c); };
    triggerEvent->ExitTrigger2D = [this](engine::Collider2D* c) { ExitTrigger(c); };
}

void ItemCollectable::OnDestroy() {
    if (triggerEvent) triggerEvent->EnterTrigger2D = triggerEvent->ExitTrigger2D = nullptr;
}

void ItemCollectable::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    PlayerController* player = manager ? manager->Player() : nullptr;
    playerCollider = player && player->Movement() ? player->Movement()->NaturalCollider() : nullptr;
}

void ItemBuff::EnterTrigger(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager) return;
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
    gameObject()->SetActive(false);
}

void JellyBounce::EnterTrigger(engine::Collider2D* other) {
    if (!other || other != playerCollider || !levelManager || !levelManager->Player()) return;
    PlayItemSound(levelManager.get(), ScreamChickenSound::JUMP_JELLY);
    float baseY = baseTransform ? baseTransform->position().y : transform()->position().y;
    float direction = other->transform()->position().y > baseY ? 1.0f : -1.0f;
    levelManager->Player()->Movement()->BubbleJump(direction, configJumpForce);
    ++bounceCount;
}

void Pumpkin::Initialize(PlatformLevelManager* manager) {
    ItemCollectable::Initialize(manager);
    ThemeController* theme = manager ? manager->ThemeControllerRef() : nullptr;
    bool shown = theme && theme->IsSpecial() && theme->specialTheme == typeTheme;
    gameObject()->SetActive(shown);
}

void Pumpkin::EnterTrigger(engine::Collider2D* other) {
    if (isBroken || !other || other != playerCollider) return;
    ScreamChickenDataManager::IncreaseSpecialItemAmount(typeSpecialItem);
    PlayItemSound(levelManager.get(), ScreamChickenSound::PUMPKIN_BREAK);
    isBroken = true;
    if (visual) {
        visual->SetActive(false);
        if (!fxAcquired.empty())
            if (engine::SceneObject* fx = SimplePool::Spawn(fxAcquired, visual->transform()->position(),
                                                            engine::Quaternion::identity()))
                fx->transform()->SetParent(transform(), true);
    }
}

}  // namespace Quillo::Minigame::HoriEndless
