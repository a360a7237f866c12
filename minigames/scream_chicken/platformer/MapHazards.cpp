/*
 * Hurts the chicken on contact with traps and enemies, and moves the enemies about. Both kinds
 * hook a callback into a TriggerEvent in Start and compare the touching collider with the
 * chicken's, found through the level manager, so they need Initialize or Init before contacts
 * count. An enemy alternates between waiting and walking to one of two points in Update, and
 * LateUpdate turns that state into animation values. A contact then either bites the player or
 * leads to Die, which ends movement and contact and starts the effects.
 */
#include "minigames/scream_chicken/platformer/MapHazards.h"

#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/OwnAudio.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

// Null while any link from manager to player to movement is absent. Callers also refuse a null
// contact, so a missing chicken never counts as a match.
engine::Collider2D* ChickenOf(PlatformLevelManager* manager) {
    if (!manager || !manager->Player() || !manager->Player()->Movement()) return nullptr;
    return manager->Player()->Movement()->NaturalCollider();
}

void Play(PlatformLevelManager* manager, ScreamChickenSound sound) {
    if (manager && manager->GetSoundController()) manager->GetSoundController()->PlaySound(sound);
}

}  // namespace

void ObjectTrap::Start() {
    if (triggerEvent)
        triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) {
            if (!other || other != playerCollider || !levelManager) return;
            PlayerController* player = levelManager->Player();
            // A chicken already dead is not hit again, and OnBitePlayer stays silent for it.
            if (!player || player->IsDead) return;
            player->OnCollideDeadlyTrap();
            if (OnBitePlayer) OnBitePlayer();
        };
}

void ObjectTrap::OnDestroy() {
    // The callback holds a bare pointer to this trap, so it must not outlast it.
    if (triggerEvent) triggerEvent->EnterTrigger2D = nullptr;
}

void ObjectTrap::Initialize(PlatformLevelManager* manager) {
    levelManager = manager;
    // Looked up once and kept, so the player and its movement must exist by now. SC_Enemy asks
    // afresh at each contact instead.
    playerCollider = ChickenOf(manager);
}

void SC_Enemy::Init(PlatformLevelManager* manager) {
    levelManager = manager;
}

engine::Collider2D* SC_Enemy::Chicken() const {
    return ChickenOf(levelManager.get());
}

void SC_Enemy::Start() {
    if (triggerEvent) triggerEvent->EnterTrigger2D = [this](engine::Collider2D* other) { OnEnter(other); };
    if (collider2D) collider2D->setEnabled(true);
    if (!entity) entity = transform();
    defaultPosition = transform()->position();
    // Both ends are stored as positions at start-up, so a target that moves later does not shift
    // the route. Without a target both ends are the starting point.
    wayPoints[0] = transform()->position();
    wayPoints[1] = moveTarget ? moveTarget->position() : transform()->position();
    idleTimer = 0.0f;
    OwnAudio::ApplySoundSetting(audioSource.get());
    isDead = false;
    patrolIndex = 0;
    currentState = State::IDLE;
}

void SC_Enemy::StopFootsteps() {
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

// Called on patrolling frames. Out of range the loop is stopped; in range it starts if there is a
// clip and MayStart agrees.
void SC_Enemy::UpdateFootsteps() {
    if (!audioSource || !levelManager || !levelManager->Player()) return;
    if (!OwnAudio::ChickenNear(levelManager.get(), transform()->position().x, soundThreshholdDistance)) {
        StopFootsteps();
        return;
    }
    if (footStepClip.empty() || !OwnAudio::MayStart(audioSource.get(), levelManager.get())) return;
    audioSource->clip = engine::AudioClipLibrary::Of(engine()).Get(footStepClip);
    audioSource->loop = true;
    audioSource->Play();
}

void SC_Enemy::Update() {
    if (isDead) return;
    float dt = engine().time().deltaTime;
    if (currentState == State::IDLE) {
        StopFootsteps();
        idleTimer += dt;
        if (idleTimer >= idleTime) {
            idleTimer = 0.0f;
            // Flips between 0 and 1. Start sets 0, the enemy's own position, so the first walk
            // heads for point 1.
            patrolIndex = (patrolIndex + 1) % 2;
            currentState = State::PATROL;
        }
        return;
    }
    // The heading is measured from the visual when there is one, though the entity is what moves.
    engine::Vector3 from = visual ? visual->position() : entity->position();
    engine::Vector3 point = wayPoints[patrolIndex];
    float dx = point.x - from.x, dz = point.z - from.z;
    float len = std::sqrt(dx * dx + dz * dz);
    // Scales the heading to length 1 so that speed does not depend on distance, and avoids
    // dividing by zero when already on the point.
    if (len > 0.00001f) {
        dx /= len;
        dz /= len;
    } else {
        dx = dz = 0.0f;
    }
    engine::Vector3 p = entity->position();
    // Height is left alone. At speed 2 and a frame of 0.02 s the step is 0.04 units.
    entity->setPosition({p.x + dx * speed * dt, p.y, p.z + dz * speed * dt});
    facingRight = dx >= 0.0f;
    // Arrival compares x alone, within 0.1 either side. The point is seldom hit exactly, and the
    // 0.2 wide window is larger than the 0.04 step above.
    if (std::fabs(entity->position().x - point.x) <= 0.1f) {
        currentState = State::IDLE;
        idleTimer = 0.0f;
    }
    UpdateFootsteps();
}

// Facing is shown in one of two ways: a run factor of 0 for right and 1 for left, or else a turn
// of flipVisual about the y axis.
void SC_Enemy::LateUpdate() {
    animRunning = currentState == State::PATROL;
    if (isDirByAnim)
        runFactor = facingRight ? 0.0f : 1.0f;
    else if (flipVisual)
        flipVisual->setLocalRotation(engine::Quaternion::Euler(0, facingRight ? 180.0f : 0.0f, 0));
}

void SC_Enemy::OnEnter(engine::Collider2D* other) {
    // A match also proves that the level manager, player and movement exist, because Chicken()
    // would otherwise be null. The calls below rely on that.
    if (isDead || !other || other != Chicken()) return;
    PlayerController* player = levelManager->Player();
    float stompY = deadCheck ? deadCheck->position().y : transform()->position().y;
    // Equal height counts as a stomp: with deadCheck at 1.2, a chicken at 1.2 kills the enemy and
    // one at 1.1 is bitten.
    if (other->transform()->position().y >= stompY) {
        player->Movement()->BubbleJump(1.0f, 1.0f);
        Die();
    } else {
        Play(levelManager.get(), ScreamChickenSound::CRAB_BITE);
        player->OnCollideDeadlyTrap();
    }
}

void SC_Enemy::Die() {
    // Listeners run before the flag is set, so they still see isDead as false.
    if (onDie) onDie();
    isDead = true;
    StopFootsteps();
    if (collider2D) collider2D->setEnabled(false);
    // The delayed call may come after the enemy is gone, so the lambdas hold this reference and
    // test it before use.
    engine::Ref<SC_Enemy> self = this;
    auto burst = [self] {
        if (!self || self->fxDie.empty()) return;
        engine::Transform* at = self->visual ? self->visual : self->transform();
        // Created with the enemy's own transform, not the visual's, because the delayed path hides
        // the visual right afterwards.
        if (engine::SceneObject* fx = self->engine().Instantiate(self->fxDie, self->transform()))
            fx->transform()->setPosition(at->position());
    };
    if (isDelayFxDie) {
        engine::Tween::DelayedCall(
            0.5f,
            [self, burst] {
                if (!self) return;
                Play(self->levelManager.get(), ScreamChickenSound::EXPLODE);
                burst();
                // isDisappearAfterDead takes effect on this delayed path alone.
                if (self->isDisappearAfterDead && self->visual) self->visual->gameObject()->SetActive(false);
            },
            false);
    } else {
        burst();
    }
    // Plays at once on both paths; the delayed one adds EXPLODE half a second later.
    Play(levelManager.get(), soundDie);
}

}  // namespace Quillo::Minigame::HoriEndless
