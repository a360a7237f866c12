/*
 * Reports what happens to one dropped toy. A collision leads to FirstContact, which knocks once
 * and starts the fade; entering the trigger tagged "Finish" marks the toy as through, calls
 * ActExitDone and restarts the fade. isHit and isExitDone make sure each outcome is handled once,
 * however often the toy bounces.
 */
#include "minigames/challenge/droptoy/Toy.h"

#include "core/game/Yielders.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/droptoy/DropToyController.h"
#include "minigames/challenge/droptoy/SoundManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::DropToy {

void Toy::FirstContact() {
    if (isHit) return;
    isHit = true;
    if (DropToyController* c = DropToyController::Ins) {
        if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioHit();
        if (c->game) c->game->Vibrate(50);
    }
    // Landed beside the gap: it goes unless it is through by then.
    StartCoroutine(FadeAfter(2.0f));
}

void Toy::OnCollisionEnter2D(const engine::Collision2D&) {
    // A toy already through may still hit the floor below, which should neither knock nor start a
    // second fade.
    if (!isExitDone) FirstContact();
}

void Toy::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isExitDone || !other || !other->gameObject()->CompareTag("Finish")) return;
    if (DropToyController* c = DropToyController::Ins) {
        if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioExit();
        if (c->game) c->game->Vibrate(70);
    }
    isExitDone = true;
    if (ActExitDone) ActExitDone();
    // Cancels the fade begun by an earlier knock. A toy that touches an edge at 0 s and gets
    // through at 0.5 s then starts fading at 2.5 s, not at 2.
    StopAllCoroutines();
    StartCoroutine(FadeAfter(2.0f));
}

engine::Routine Toy::FadeAfter(float seconds) {
    co_await Pelican::Yielders::Get(seconds);
    if (sprRenderer) engine::Tweens::DOFade(sprRenderer.get(), 0.0f, 1.0f);
    co_await Pelican::Yielders::Get(1.0f);
    gameObject()->SetActive(false);
}

}  // namespace Challenge::DropToy
