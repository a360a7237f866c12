/*
 * Turns the stick into the player's motion on each physics step and settles what ends or spares
 * the run: a move in red, a trap, a wall or the clock. FixedUpdate works from the manager's
 * isStopKill and isDoneGame, while the trigger handler picks an outcome from the tag of what was
 * touched. isGameLose is the shared latch: the catch, trap and timeout paths test it before
 * setting it, so one run isn't lost twice. A shield is spent on one red, one trap or one wall.
 */
#include "minigames/challenge/redlight/PlayerMove.h"

#include <cmath>

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "minigames/challenge/skeleton/AniSquid.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::RedLight {

void PlayerMove::DisableJoystick() {
    if (joystick) joystick->setEnabled(false);
}

void PlayerMove::FixedUpdate() {
    GreenRedLightManager* m = Manager();
    if (!m || m->isDoneGame || isStopBanana) {
        Halt();
        return;
    }
    float h = joystick && joystick->enabled() ? joystick->Horizontal() : 0.0f;
    float v = joystick && joystick->enabled() ? joystick->Vertical() : 0.0f;
    // A tilt of 0.1 on either axis is enough: h 0.05 with v -0.2 is a move, 0.09 on both is not.
    bool moved = std::fabs(h) >= kMovedThreshold || std::fabs(v) >= kMovedThreshold;
    if (m->isStopKill) {
        if (m->objTut) m->objTut->SetActive(false);
        if (moved) {
            if (aniPlayer) aniPlayer->EnableAni(true);
            if (!isGameLose) {
                if (isHaveShield) {
                    // The shield takes this red; it goes at the next green.
                    isShootDead = true;
                    // Leaves before the velocity is written. Further moves in the same red cost
                    // nothing more, because isShootDead only marks the shield for removal.
                    return;
                }
                CaughtMoving();
                return;
            }
        } else if (!isGameLose) {
            if (aniPlayer) aniPlayer->EnableAni(false);
        }
    } else {
        if (isHaveShield && isShootDead) {
            TurnOffShield();
            isShootDead = false;
        }
        if (aniPlayer) aniPlayer->EnableAni(true);
        // Sideways wins over forward: h 0.5 with v 0.9 shows the side run, h 0.3 with v 0.9 the
        // front run. Only the pose depends on this; the travel direction uses both axes.
        if (h > kSideThreshold) {
            Face(1);
            if (aniPlayer) aniPlayer->SetIsRunSide();
        } else if (h < -kSideThreshold) {
            Face(0);
            if (aniPlayer) aniPlayer->SetIsRunSide();
        } else if (moved) {
            Face(2);
            if (aniPlayer) aniPlayer->SetIsRunFront();
            if (m->objTut) m->objTut->SetActive(false);
        } else if (aniPlayer) {
            aniPlayer->SetIsIdle();
        }
    }
    if (isGameLose) {
        Halt();
        return;
    }
    engine::Vector2 dir(h, v);
    // Normalizing gives full moveSpeed whatever the tilt, and the length test keeps a centred
    // stick at zero.
    moveDirection = dir.magnitude() > 0.0f ? dir.normalized() : engine::Vector2{};
    if (rb) rb->setVelocity(moveDirection * moveSpeed);
}

void PlayerMove::CaughtMoving() {
    GreenRedLightManager* m = Manager();
    if (m && m->soundAll) m->soundAll->PlayFxSound(0);
    // Must be set before the coroutine starts, or the next physics step would catch the same move
    // again and start a second one.
    isGameLose = true;
    if (aniPlayer) aniPlayer->SetIsRunSide();
    if (m && m->objEyeRed) m->objEyeRed->SetActive(true);
    if (m && m->game) m->game->Vibrate(kCaughtVibrationMs);
    Halt();
    StartCoroutine(CaughtRoutine());
}

// Reports the loss 0.5 s after the catch, so that the effect and the losing pose are seen first.
// Manager() is asked again after the waits instead of keeping a pointer across them.
engine::Routine PlayerMove::CaughtRoutine() {
    co_await Pelican::Yielders::Get(0.25f);
    PlayFx(fxDead);
    if (aniPlayer) aniPlayer->SetIsLose();
    co_await Pelican::Yielders::Get(0.25f);
    if (GreenRedLightManager* m = Manager()) m->LoseGame();
    Halt();
}

void PlayerMove::DieOnTrap() {
    // A trap spends the shield at once, whereas a red leaves it up until the light changes.
    if (isHaveShield) {
        TurnOffShield();
        return;
    }
    if (isGameLose) return;
    isGameLose = true;
    PlayFx(fxDead);
    if (aniPlayer) aniPlayer->EnableAni(false);
    Halt();
    DisableJoystick();
    GreenRedLightManager* m = Manager();
    if (!m) return;
    m->LoseGame();
    if (m->game) m->game->Vibrate(kCaughtVibrationMs);
}

void PlayerMove::OnTriggerEnter2D(engine::Collider2D* other) {
    GreenRedLightManager* m = Manager();
    if (!other || !m) return;
    engine::SceneObject* o = other->gameObject();
    if (o->CompareTag("Finish")) {
        m->WinGame();
    } else if (o->CompareTag("Shape")) {
        if (!isStopBanana) Teleport(o);
    } else if (o->CompareTag("Missile")) {
        // The callback may run after this handler has returned, so it holds a Ref and tests it
        // instead of using a bare this.
        StepOnTrap(other, [self = engine::Ref<PlayerMove>(this)] {
            if (self) self->DieOnTrap();
        });
    } else if (o->CompareTag("Fruit")) {
        // A shielded player crosses a peel without slipping and keeps the shield.
        if (isHaveShield) return;
        if (m->soundAll) m->soundAll->PlayFxSound(4);
        SlipOnPeel(other);
        if (m->game) m->game->Vibrate(kCaughtVibrationMs);
    } else if (o->CompareTag("Wall")) {
        // The shield also takes the touched object out of play, be it a wall or a bomb's blast,
        // which carries the same tag.
        if (isHaveShield) {
            TurnOffShield();
            o->SetActive(false);
        } else if (!isStopBanana) {
            isStopBanana = true;
            isGameLose = true;
            gameObject()->SetActive(false);
            m->LoseGame();
        }
    } else if (o->CompareTag("SugarCandy")) {
        m->OfferShieldPickup(o);
    }
}

void PlayerMove::TurnOnShield() {
    if (isHaveShield) return;
    GreenRedLightManager* m = Manager();
    if (m && m->soundAll) m->soundAll->PlayFxSound(5);
    isHaveShield = true;
    if (objShield) objShield->SetActive(true);
    if (m && m->btnShield) m->btnShield->gameObject()->SetActive(false);
}

void PlayerMove::TurnOffShield() {
    isHaveShield = false;
    if (objShield) objShield->SetActive(false);
    GreenRedLightManager* m = Manager();
    // Brings back the button that TurnOnShield hid, but not once the game is over or when
    // isChallenge is set.
    if (m && m->btnShield && !m->isDoneGame && !m->isChallenge) m->btnShield->gameObject()->SetActive(true);
}

void PlayerMove::DeadTime() {
    if (isGameLose) return;
    GreenRedLightManager* m = Manager();
    if (m && m->soundAll) m->soundAll->PlayFxSound(0);
    isGameLose = true;
    PlayFx(fxDead);
    if (aniPlayer) {
        aniPlayer->SetIsRunSide();
        aniPlayer->SetIsLose();
    }
    Halt();
    if (m && m->objEyeRed) m->objEyeRed->SetActive(true);
    DisableJoystick();
    if (!m) return;
    // This path ends through EndByTimeOut and not LoseGame, so it sets isDoneGame itself; from
    // then on FixedUpdate only halts the runner.
    m->isDoneGame = true;
    if (m->game) {
        m->game->Vibrate(kCaughtVibrationMs);
        m->game->EndByTimeOut();
    }
}

}  // namespace Challenge::RedLight
