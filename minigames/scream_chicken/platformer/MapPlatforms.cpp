/*
 * Map pieces that react to the chicken: most fetch its collider in Initialize, hook their contact
 * relays in Start, and act only when that collider is involved. The callbacks read the stored
 * collider at contact time, so a contact before Initialize finds it null and is ignored. Timed
 * motion runs on tweens whose handles are kept, so that teardown can stop them. A revive reaches
 * the trap bridges through the ground piece that lists them.
 */
#include "minigames/scream_chicken/platformer/MapPlatforms.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

// Gives null when any link from manager to movement is absent; the contact checks then treat every
// contact as not the chicken's.
engine::Collider2D* ChickenCollider(PlatformLevelManager* manager) {
    if (!manager || !manager->Player() || !manager->Player()->Movement()) return nullptr;
    return manager->Player()->Movement()->NaturalCollider();
}

// The chicken can be on either side of a contact pair, so both are compared. A null player is
// refused first, or it would match a pair with an empty slot.
bool IsChicken(const engine::Collision2D& c, engine::Collider2D* player) {
    return player && (c.collider == player || c.otherCollider == player);
}

}  // namespace

void RideOnCollision(const engine::Collision2D& c, engine::Collider2D* player, engine::Transform* body,
                     float surfaceY, bool entering) {
    if (!IsChicken(c, player) || !body) return;
    engine::Transform* chicken = player->transform();
    if (entering) {
        // Only a contact from above counts: with the body at y 3 and surfaceY 0.5, a chicken at
        // 3.5 or higher is taken along, while one at 3.2 bumping the side stays free.
        if (chicken->position().y >= body->position().y + surfaceY) chicken->SetParent(body, true);
    } else if (chicken->parent() == body) {
        // Reached only while the chicken still hangs on this body, so a late exit here cannot
        // detach it from another platform it has since boarded.
        chicken->SetParent(nullptr, true);
    }
}

void SC_Platform::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    playerCollider = ChickenCollider(manager);
}

// The position stored here is where Recover puts the bridge back, so it must be read while the
// piece still hangs in place.
void TrapBridge::Start() {
    if (rb) rb->setBodyType(engine::RigidbodyType2D::Static);
    defaultPos = transform()->position();
    if (collideEvent) collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) { OnCollide(c); };
}

// The relay's callback holds a bare pointer to this component and must not outlive it.
void TrapBridge::OnDestroy() {
    if (collideEvent) collideEvent->OnEnterCollide = nullptr;
    shake_.Kill();
    drop_.Kill();
}

void TrapBridge::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    playerCollider = ChickenCollider(manager);
}

void TrapBridge::OnCollide(const engine::Collision2D& c) {
    // The flag closes the bridge after the first touch: later contacts can neither restart the
    // shake nor queue a second drop until Recover clears it.
    if (isCollided || !IsChicken(c, playerCollider)) return;
    isCollided = true;
    if (visual) shake_ = engine::Tweens::DOShakeRotation(visual->transform(), 0.5f, 20.0f, 2);
    if (levelManager && levelManager->GetSoundController())
        levelManager->GetSoundController()->PlaySound(ScreamChickenSound::BRIDGE_BREAK);
    engine::Ref<TrapBridge> self = this;
    // The delay equals the 0.5 s shake, so the piece falls as the shaking ends. The callback
    // checks the flag again because a revive within that time must leave the bridge standing.
    drop_ = engine::Tween::DelayedCall(
        0.5f,
        [self] {
            if (self && self->isCollided && self->rb) self->rb->setBodyType(engine::RigidbodyType2D::Dynamic);
        },
        false);
}

// An untouched bridge returns at once, so a caller may run this over a whole list. The tweens are
// killed first, or a pending drop could turn the body dynamic again after the reset.
void TrapBridge::Recover() {
    if (!isCollided) return;
    shake_.Kill();
    drop_.Kill();
    if (rb) {
        rb->setBodyType(engine::RigidbodyType2D::Static);
        // Speed left from the fall is cleared, so that it does not carry over into the next drop.
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0.0f);
    }
    transform()->setPosition(defaultPos);
    transform()->setRotation(engine::Quaternion::identity());
    // The shake turns the visual and not the root, and killing it midway can leave the visual
    // tilted, so it is straightened separately.
    if (visual) visual->transform()->setLocalRotation(engine::Quaternion::identity());
    isCollided = false;
}

// The sprite stays as it is when the type is OTHER, the theme or renderer is absent, or the list
// has no entry for the look.
void ScreamChickenPlatform::Init() {
    ThemeController* theme = levelManager ? levelManager->ThemeControllerRef() : nullptr;
    if (!theme || !platformRenderer) return;
    const std::vector<std::string>* sprites = nullptr;
    switch (typePlatform) {
        case TypePlatform::MUSHROOMBIG:
            sprites = &theme->mushroomBig;
            break;
        case TypePlatform::MUSHROOMMED:
            sprites = &theme->mushroomMed;
            break;
        case TypePlatform::MUSHROOMSMALL:
            sprites = &theme->mushroomSmall;
            break;
        case TypePlatform::PLATBIG:
            sprites = &theme->platBig;
            break;
        case TypePlatform::PLATMED:
            sprites = &theme->platMed;
            break;
        case TypePlatform::PLATSMALL:
            sprites = &theme->platSmall;
            break;
        case TypePlatform::OTHER:
            return;
    }
    // Entry 0 is the Halloween look and entry 1 the other one. A list with a single entry under a
    // normal theme fails the test 1 < 1 and changes nothing.
    size_t entry = IsHalloweenLook(theme->themeNow) ? 0 : 1;
    if (sprites && entry < sprites->size())
        platformRenderer->sprite = engine::SpriteLibrary::Load((*sprites)[entry]);
}

// Without a revive marker the chicken comes back at the piece's own origin.
engine::Vector3 ScreamChickenPlatform::GetRevivePos() const {
    return revivePos ? revivePos->position() : transform()->position();
}

void ScreamChickenPlatform::Recover() {
    // The flag decides, not the list: bridges listed here stay fallen while it is off.
    if (!isBridgesAhead) return;
    for (auto& bridge : bridges)
        if (bridge) bridge->Recover();
}

void MovingPlatform::Start() {
    // The moving body is the collide relay's object if there is one, otherwise this object. Update
    // and StartLoop make the same choice and must keep doing so, because defaultPos and lastX are
    // measured on it.
    engine::Transform* body = collideEvent ? collideEvent->transform() : transform();
    defaultPos = body->position();
    lastX = defaultPos.x;
    ToggleWaveMoving(false);
    if (collideEvent) {
        collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) {
            RideOnCollision(c, playerCollider, collideEvent->transform(), ySurface, true);
        };
        collideEvent->OnExitCollide = [this](const engine::Collision2D& c) {
            RideOnCollision(c, playerCollider, collideEvent->transform(), ySurface, false);
        };
    }
    if (triggerEvent)
        triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) {
            if (other && other == playerCollider && !isStarted) StartLoop();
        };
}

void MovingPlatform::OnDestroy() {
    // The sequence loops without end, so it has to be stopped by hand.
    sequence_.Kill();
    if (collideEvent) collideEvent->OnEnterCollide = collideEvent->OnExitCollide = nullptr;
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
}

void MovingPlatform::Initialize(PlatformLevelManager* manager) {
    SC_Platform::Initialize(manager);
    if (fxWaveMoving && manager && manager->GetDieCheckBox()) {
        engine::Transform* wake = fxWaveMoving->transform();
        engine::Vector3 p = wake->position();
        // Only the height changes; the surface level is read once, at this point.
        wake->setPosition({p.x, manager->GetDieCheckBox()->GetSurfaceY(), p.z});
    }
}

void MovingPlatform::Update() {
    engine::Transform* body = collideEvent ? collideEvent->transform() : transform();
    float x = body->position().x;
    // Equal x values leave the facing alone, so the wake keeps its last direction during the
    // stops. A step from 4.0 to 4.1 gives yaw 0, the way back gives 180.
    if (fxWaveMoving && x != lastX)
        fxWaveMoving->transform()->setEulerAngles({0, x > lastX ? 0.0f : 180.0f, 0});
    lastX = x;
}

void MovingPlatform::ToggleWaveMoving(bool isOn) {
    if (!fxWaveParticles) return;
    if (isOn)
        fxWaveParticles->Play();
    else
        fxWaveParticles->Stop();
}

// The loop is started once; a platform without a target is marked started too and simply stays
// put.
void MovingPlatform::StartLoop() {
    isStarted = true;
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
    if (!target) return;
    engine::Transform* body = collideEvent ? collideEvent->transform() : transform();
    // The goal is fixed as a world point before the move, so a target parented under the body does
    // not run ahead of it.
    engine::Vector3 to = target->position();
    engine::Ref<MovingPlatform> self(this);
    auto wave = [self](bool isOn) {
        return [self, isOn] {
            if (self) self->ToggleWaveMoving(isOn);
        };
    };
    sequence_ = engine::Tween::Sequence();
    // One lap at the default timeTravel takes 13 s: 5 s out, 1.5 s rest, 5 s back, 1.5 s rest,
    // with the wake on only during the two moves.
    sequence_.AppendCallback(wave(true))
        .Append(engine::Tweens::DOMove(body, to, timeTravel).SetEase(engine::Ease::Linear))
        .AppendCallback(wave(false))
        .AppendInterval(1.5f)
        .AppendCallback(wave(true))
        .Append(engine::Tweens::DOMove(body, defaultPos, timeTravel).SetEase(engine::Ease::Linear))
        .AppendCallback(wave(false))
        .AppendInterval(1.5f);
    // Fixed updates move the body in step with the physics that the riding chicken is subject to.
    sequence_.SetLoops(-1, engine::LoopType::Restart).SetUpdate(engine::UpdateType::Fixed);
}

void HiddenPlatform::Start() {
    if (!triggerEvent) return;
    triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) {
        if (other && other == playerCollider) SetAlpha(0.5f);
    };
    triggerEvent->ExitTrigger2D = [this](engine::Collider2D* other) {
        if (other && other == playerCollider) SetAlpha(1.0f);
    };
}

void HiddenPlatform::SetAlpha(float alpha) {
    // Only the alpha is written, so each sprite keeps its tint.
    for (auto& r : arrSprites)
        if (r) r->color.a = alpha;
}

void WaterSwimPlatform::Start() {
    if (!collideEvent) return;
    collideEvent->OnEnterCollide = [this](const engine::Collision2D& c) {
        if (IsChicken(c, playerCollider) && levelManager && levelManager->Player())
            levelManager->Player()->Movement()->ToggleSwimIdle(true);
    };
    collideEvent->OnExitCollide = [this](const engine::Collision2D& c) {
        if (IsChicken(c, playerCollider) && levelManager && levelManager->Player())
            levelManager->Player()->Movement()->ToggleSwimIdle(false);
    };
}

void WaterSwimPlatform::OnDestroy() {
    if (collideEvent) collideEvent->OnEnterCollide = collideEvent->OnExitCollide = nullptr;
}

void WaterSwimPlatform::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    playerCollider = ChickenCollider(manager);
    ThemeController* theme = manager ? manager->ThemeControllerRef() : nullptr;
    size_t entry = theme && IsHalloweenLook(theme->themeNow) ? 0 : 1;
    // Layers and their sprite lists pair up by index, and a surplus on either side is skipped:
    // three layers with two lists repaint the first two. With no theme, entry 1 is used.
    for (size_t i = 0; i < layers.size() && i < waterLayers.size(); ++i)
        if (layers[i] && entry < waterLayers[i].size())
            layers[i]->sprite = engine::SpriteLibrary::Load(waterLayers[i][entry]);
}

void WaterSwimPlatform::Toggle(bool isOn) {
    if (collider2D) collider2D->setEnabled(isOn);
    gameObject()->SetActive(isOn);
}

}  // namespace Quillo::Minigame::HoriEndless
