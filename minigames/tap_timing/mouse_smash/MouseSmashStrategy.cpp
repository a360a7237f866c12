/*
 * Turns a tap into one hammer swing. TapHandler starts the Smash coroutine, which waits out the
 * swing, has the hit judged through EvaluateHit and then gives the hammer time to recover. isSmash
 * is the lock they share: set at the tap, cleared as the coroutine ends. Tutorial and difficulty
 * calls go to the TapTimingManager; without one they do nothing or answer false or 0.
 */
#include "minigames/tap_timing/mouse_smash/MouseSmashStrategy.h"

#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing {

void MouseSmashStrategy::TapHandler(Character& c) {
    c.PopCircleBelow();
    c.ResetColorCircle();
    if (isSmash) return;
    isSmash = true;
    if (smashRoutine) StopCoroutine(smashRoutine);
    smashRoutine = StartCoroutine(Smash(c));
}

engine::Routine MouseSmashStrategy::Smash(Character& c) {
    // The racer can go away during either wait, so it is tested again after each one.
    engine::Ref<Character> racer(&c);
    c.ChangeAnim("Hit");
    SoundManager::PlaySound(SoundEffect::SwingWeapon);
    if (hammer) {
        engine::Transform* tf = hammer->transform();
        engine::Tween::KillTarget(hammer.get());
        tf->setLocalEulerAngles({0, 0, 0});
        engine::Tweens::DOLocalRotate(tf, {90, 0, 0}, kJudgeAfter);
    }
    const double tappedAt = engine().time().time;
    co_await Pelican::Yielders::Get(kJudgeAfter);
    if (racer) {
        // Judged on the tap's own time, whatever the frames added to the wait, with a millisecond of grace
        // at the window's edges (the tutorial pauses right at the late edge).
        const bool shift = racer->isOnRing && racer->timeGetHitBox > 0.0;
        const double saved = racer->timeGetHitBox;
        if (shift) {
            // With the hit box entered at 10.0 and a tap at 10.2, judged is 0.5. If the wait ends
            // late, at 10.52, the entry time becomes 10.02, so the elapsed time still reads 0.5.
            double judged = tappedAt - saved + kJudgeAfter;
            if (judged > kNiceEnd && judged <= kNiceEnd + kJudgeTolerance) judged = kNiceEnd;
            if (judged < kNiceStart && judged >= kNiceStart - kJudgeTolerance) judged = kNiceStart;
            racer->timeGetHitBox = engine().time().time - judged;
        }
        EvaluateHit(*racer);
        // A time still above zero is the shifted one, so the real entry time returns; a time the
        // judgement cleared stays cleared.
        if (shift && racer->timeGetHitBox > 0.0) racer->timeGetHitBox = saved;
    }
    if (hammer) engine::Tweens::DOLocalRotate(hammer->transform(), {0, 0, 0}, 0.4f);
    co_await Pelican::Yielders::Get(kRecover);
    if (racer) racer->ChangeAnim("Idle");
    isSmash = false;
}

void MouseSmashStrategy::EvaluateHit(Character& c) {
    c.EvaluateByTime();
}

void MouseSmashStrategy::TriggerZoneHandle(Character& c, int) {
    SoundManager::PlaySound(SoundEffect::SwingHammer);
    c.SmashMouse();
}

void MouseSmashStrategy::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

bool MouseSmashStrategy::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m && m->CheckNeedTut();
}

int MouseSmashStrategy::GetCurrentDifficult() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m ? m->LevelNow() : 0;
}

}  // namespace MiniGame::HorseRacing
