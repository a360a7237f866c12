/*
 * Moves a runner's body and plays out its reactions to pads, peels and traps. A reaction stops the
 * body or tweens it, then finishes in a coroutine or a completion callback. Teleport and
 * SlipOnPeel raise isStopBanana at once and their routines lower it later, while the facing that
 * Face stores decides which way a peel slides.
 */
#include "minigames/challenge/redlight/RunnerMove.h"

#include <cmath>
#include <functional>

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"
#include "minigames/challenge/redlight/Teleport.h"
#include "minigames/challenge/redlight/TrapChong.h"
#include "minigames/challenge/skeleton/AniSquid.h"

namespace Challenge::RedLight {

GreenRedLightManager* RunnerMove::Manager() const {
    return GreenRedLightManager::Ins;
}

void RunnerMove::Halt() {
    if (rb) rb->setVelocity({0, 0});
}

void RunnerMove::Face(int facing) {
    type = facing;
    if (!pointPlayer) return;
    engine::Vector3 s = pointPlayer->transform()->localScale();
    // Taking the absolute value first keeps repeated calls from flipping the visual back: a scale
    // of -1.5 faced right becomes 1.5 and stays so. Facing 2 also gets the unmirrored scale.
    float x = std::fabs(s.x);
    pointPlayer->transform()->setLocalScale({facing == 0 ? -x : x, s.y, s.z});
}

engine::Vector2 RunnerMove::PeelSlide(int facing) {
    if (facing == 0) return {-3, 1};
    if (facing == 1) return {3, 1};
    return {0, -2.5f};
}

void RunnerMove::PlayFx(const engine::Ref<engine::SceneObject>& fx) {
    if (!fx) return;
    fx->SetActive(true);
    // The effect goes in as a parameter because a coroutine copies its parameters into its frame;
    // a capture would live in this temporary lambda and be gone after the wait.
    StartCoroutine([](engine::Ref<engine::SceneObject> effect) -> engine::Routine {
        co_await Pelican::Yielders::Get(0.5f);
        if (effect) effect->SetActive(false);
    }(fx));
}

void RunnerMove::Teleport(engine::SceneObject* pad) {
    isStopBanana = true;
    Halt();
    StartCoroutine(TeleportRoutine(pad));
}

engine::Routine RunnerMove::TeleportRoutine(engine::Ref<engine::SceneObject> pad) {
    engine::Ref<RunnerMove> self = this;
    StartCoroutine([](engine::Ref<RunnerMove> me) -> engine::Routine {
        co_await Pelican::Yielders::Get(0.3f);
        if (me) me->PlayFx(me->fxTele);
    }(self));
    if (pad) engine::Tweens::DOJump(transform(), pad->transform()->position(), 1.0f, 1, 0.5f);
    // Lasts as long as the jump, so the runner reaches the pad before it is set down at pointTele,
    // keeping its own z.
    co_await Pelican::Yielders::Get(0.5f);
    if (!pad) co_return;
    auto* tele = pad->GetComponent<RedLight::Teleport>();
    if (tele && tele->pointTele) {
        engine::Vector3 to = tele->pointTele->transform()->position();
        transform()->setPosition({to.x, to.y, transform()->position().z});
    }
    isStopBanana = false;
    if (aniPlayer) aniPlayer->SetJUMP();
    PlayFx(fxTele);
    if (GreenRedLightManager* m = Manager())
        if (m->soundAll) m->soundAll->PlayFxSound(5);
}

void RunnerMove::SlipOnPeel(engine::Collider2D* peel) {
    engine::Vector2 slide = PeelSlide(type);
    engine::Transform* t = peel->transform();
    engine::Vector3 p = t->position();
    engine::Tweens::DOMove(t, {p.x + slide.x, p.y + slide.y, p.z}, 0.75f);
    peel->setEnabled(false);
    isStopBanana = true;
    Halt();
    if (aniPlayer) {
        aniPlayer->SetIsRunSide();
        aniPlayer->SetIsLose();
    }
    StartCoroutine(PeelRoutine());
}

engine::Routine RunnerMove::PeelRoutine() {
    co_await Pelican::Yielders::Get(kPeelStunSeconds);
    if (aniPlayer) aniPlayer->SetIsNotLose();
    // The lose tint ends after 2 s, but control returns only here, 3.4 s after the slip.
    co_await Pelican::Yielders::Get(kPeelRecoverSeconds);
    isStopBanana = false;
}

void RunnerMove::StepOnTrap(engine::Collider2D* trap, std::function<void()> onCaught) {
    // Switched off before the tween starts, so this trap's collider cannot catch a runner during
    // the 0.2 s move.
    trap->setEnabled(false);
    engine::Vector3 at = trap->transform()->position();
    engine::Tweens::DOMove(transform(), {at.x, at.y, transform()->position().z}, 0.2f)
        .OnComplete([self = engine::Ref<RunnerMove>(this),
                     spikes = engine::Ref<TrapChong>(trap->GetComponent<TrapChong>()), onCaught] {
            if (spikes) spikes->Turn();
            if (self && onCaught) onCaught();
        });
}

}  // namespace Challenge::RedLight
