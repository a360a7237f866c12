/*
 * Holds the three states of a ring and the rules for moving between them. A closed ring stays
 * closed until the manager opens it; an open one waits out its drawn time and then claps or closes
 * with even chance, and a clapping one opens again or closes in the same way. The states keep no
 * data of their own: clock, bonus and flags live on the ring they are handed.
 */
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/throwing/JumpingBird.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"

namespace MiniGame::ThrowingBall {

namespace {

using HorseRacing::SoundEffect;
using HorseRacing::SoundManager;

bool EvenChance(engine::Engine& e) {
    return e.random().Range(0.0f, 1.0f) > 0.5f;
}

void Tick(ThrowPoint& ring) {
    ring.timer += ring.engine().time().deltaTime;
}

class ThrowPointClose : public IState<ThrowPoint> {
public:
    void OnEnter(ThrowPoint& ring) override {
        if (ring.throwZone) ring.throwZone->setIsTrigger(false);
        ring.ChangeAnim("Close");
        // isClose turns true only when this call fires, so the manager cannot reopen the ring in
        // the first 1.5 s.
        ring.Invoke("ResetClose", 1.5f);
        SoundManager::PlaySound(SoundEffect::BallCollision);
    }
    void OnExcute(ThrowPoint&) override {}
    // Cleared as soon as the ring leaves the closed state, which stops the manager from opening
    // another ring in the next frame.
    void OnExit(ThrowPoint& ring) override { ring.isClose = false; }
};

class ThrowPointOpenState : public IState<ThrowPoint> {
public:
    void OnEnter(ThrowPoint& ring) override {
        if (ring.throwZone) ring.throwZone->setIsTrigger(true);
        ring.ChangeAnim("Open");
        SoundManager::PlaySound(SoundEffect::BallCollision);
    }
    void OnExcute(ThrowPoint& ring) override {
        Tick(ring);
        // With a drawn time of 3 s the ring stays open until its timer reads more than 3.
        if (ring.timer <= ring.randomTime) return;
        ring.ChangeState(EvenChance(ring.engine()) ? ThrowPoint::ThrowpointClapState
                                                   : ThrowPoint::ThrowpointCloseState);
    }
    void OnExit(ThrowPoint&) override {}
};

class ThrowPointClapState : public IState<ThrowPoint> {
public:
    // The collider is left alone: it is still the trigger that the open state made it, so balls
    // keep passing through.
    void OnEnter(ThrowPoint& ring) override {
        ring.ChangeAnim("Clap");
        if (ring.jumpingBird) ring.jumpingBird->ChangeAnim("Begin");
        ring.pointBonus = 3;
        // The burst's object is inactive outside this state, so it has to be activated before it
        // can play.
        if (ring.rainbowEffect) {
            ring.rainbowEffect->gameObject()->SetActive(true);
            ring.rainbowEffect->Play();
        }
    }
    void OnExcute(ThrowPoint& ring) override {
        Tick(ring);
        if (ring.timer <= ring.randomTime) return;
        ring.ChangeState(EvenChance(ring.engine()) ? ThrowPoint::ThrowpointOpenState
                                                   : ThrowPoint::ThrowpointCloseState);
    }
    void OnExit(ThrowPoint& ring) override {
        if (ring.jumpingBird) ring.jumpingBird->ChangeAnim("End");
        // The bonus must go back to 1 on every way out, or throws through the ring when next open
        // would still score 3.
        ring.pointBonus = 1;
        if (ring.rainbowEffect) {
            ring.rainbowEffect->Stop();
            ring.rainbowEffect->gameObject()->SetActive(false);
        }
    }
};

// One object per state serves all rings, which works because none of them has fields.
// ThrowPoint::IsOpen also tells states apart by these addresses.
ThrowPointClose closeState;
ThrowPointOpenState openState;
ThrowPointClapState clapState;

}  // namespace

// The references must come after the objects they bind to, in this same file.
IState<ThrowPoint>& ThrowPoint::ThrowpointCloseState = closeState;
IState<ThrowPoint>& ThrowPoint::ThrowpointOpenState = openState;
IState<ThrowPoint>& ThrowPoint::ThrowpointClapState = clapState;

}  // namespace MiniGame::ThrowingBall
