/*
 * Steers a computer runner on each physics step from the manager's phase and its own flags: it
 * halts when finished, trapped or waiting for the skin choice, freezes in red, and otherwise runs
 * on a random heading. Trigger contacts set the flags that later steps obey.
 */
#include "minigames/challenge/redlight/BotMove.h"

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "minigames/challenge/skeleton/AniSquid.h"

namespace Challenge::RedLight {

void BotMove::FixedUpdate() {
    GreenRedLightManager* m = Manager();
    if (!m || isStopWin || isStopBanana || m->isChooseSkin) {
        Halt();
        return;
    }
    if (m->isStopKill) {
        Halt();
        if (aniPlayer) aniPlayer->EnableAni(false);
        return;
    }
    if (aniPlayer) aniPlayer->EnableAni(true);
    // The sideways draw picks the animation: beyond 0.75 either way the bot runs side-on,
    // otherwise it faces front.
    if (moveX < -0.75f) {
        Face(0);
        if (aniPlayer) aniPlayer->SetIsRunSide();
    } else if (moveX > 0.75f) {
        Face(1);
        if (aniPlayer) aniPlayer->SetIsRunSide();
    } else {
        Face(2);
        if (aniPlayer) aniPlayer->SetIsRunFront();
    }
    // Starts at -1, so the first running step draws a heading. Halted steps return earlier and do
    // not use up the time.
    if (timeRandom >= 0.0f) {
        timeRandom -= engine().time().deltaTime;
    } else {
        engine::Random& random = engine().random();
        timeRandom = random.Range(0.5f, 2.0f);
        moveX = random.Range(-1.0f, 1.0f);
        moveY = random.Range(0.75f, 3.0f);
    }
    // Normalizing keeps the speed equal on all headings. Even the flattest draw, (1, 0.75),
    // becomes (0.8, 0.6), so the bot always gains ground.
    moveDirection = engine::Vector2(moveX, moveY).normalized();
    if (rb) rb->setVelocity(moveDirection * moveSpeed);
}

void BotMove::OnTriggerEnter2D(engine::Collider2D* other) {
    GreenRedLightManager* m = Manager();
    if (!other || !m || isDead) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("Finish")) {
        isStopWin = true;
        Halt();
        if (aniPlayer) aniPlayer->SetIsWin();
    } else if (o->CompareTag("Shape")) {
        if (!isStopBanana) Teleport(o);
    } else if (o->CompareTag("Missile")) {
        if (m->soundAll) m->soundAll->PlayFxSound(6);
        isDead = true;
        isStopBanana = true;
        Halt();
        // The bot may be gone when this runs, hence the checked reference.
        StepOnTrap(other, [self = engine::Ref<BotMove>(this)] {
            if (!self) return;
            self->PlayFx(self->fxDead);
            if (self->aniPlayer) self->aniPlayer->EnableAni(false);
            self->Halt();
            if (self->rb) self->rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        });
    } else if (o->CompareTag("Fruit")) {
        if (m->soundAll) m->soundAll->PlayFxSound(7);
        SlipOnPeel(other);
    } else if (o->CompareTag("Wall")) {
        // A bot already caught by a trap stays visible.
        if (isStopBanana) return;
        isDead = true;
        isStopBanana = true;
        gameObject()->SetActive(false);
    }
}

}  // namespace Challenge::RedLight
