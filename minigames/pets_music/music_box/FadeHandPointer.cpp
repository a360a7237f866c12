/*
 * Glides the tutorial hand to a target and fades it out when no new move follows. MoveTo stores
 * the path, shows the hand and starts the countdown, Update advances the glide, and DelayFade ends
 * in RunTween(true). The fading flag remembers which way the last fade went.
 */
#include "minigames/pets_music/music_box/FadeHandPointer.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/music_box/FadeAnim.h"

namespace Minigame::KirPA {

void FadeHandPointer::StopDelay() {
    if (fadeRoutine_) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = {};
}

engine::Routine FadeHandPointer::DelayFade() {
    co_await engine::WaitSeconds(kFadeDelay);
    fadeRoutine_ = {};
    RunTween(true);
}

void FadeHandPointer::MoveTo(engine::Transform* target, float time, engine::Vector3 targetPos,
                             float targetOvershot) {
    if (!pointer || !target) return;
    target_ = target->gameObject();
    pointer->transform()->SetParent(target, true);
    // Read after the reparenting, so that the start and targetPos are both measured under the new
    // parent.
    from_ = pointer->anchoredPosition3D();
    to_ = targetPos;
    moveTime_ = time;
    moveElapsed_ = 0.0f;
    overshoot_ = targetOvershot;
    moving_ = true;
    if (fadeAnim) fadeAnim->PlayBackwards(1.0f);
    // Cancels the previous move's countdown, which would otherwise fade the hand too early during
    // this one.
    RunTween(false);
    fadeRoutine_ = StartCoroutine(DelayFade());
}

void FadeHandPointer::Update() {
    if (!moving_ || !pointer) return;
    moveElapsed_ += engine().time().deltaTime;
    float t = moveTime_ > 0.0f ? moveElapsed_ / moveTime_ : 1.0f;
    if (t >= 1.0f) {
        t = 1.0f;
        moving_ = false;
    }
    // OutBack may push k above 1, carrying the hand past the target before it settles. An
    // overshoot of 0 gives a plain ease-out.
    float k = engine::EaseValue(engine::Ease::OutBack, t, overshoot_);
    pointer->setAnchoredPosition3D(from_ + (to_ - from_) * k);
}

void FadeHandPointer::RunTween(bool fade) {
    if (fade) {
        // Restart begins from fully shown, so repeating it on a faded hand would make it flash up
        // again.
        if (!fading) {
            if (fadeAnim) fadeAnim->Restart(0.5f);
            fading = true;
        }
        return;
    }
    StopDelay();
    if (fading) {
        if (fadeAnim) fadeAnim->PlayBackwards(1.0f);
        fading = false;
    }
}

void FadeHandPointer::ForceFade() {
    StopDelay();
    RunTween(true);
}

void FadeHandPointer::ForceShow() {
    StopDelay();
    // Shows the hand at once and starts no countdown, so it stays until another call fades it.
    if (fadeAnim) fadeAnim->Rewind();
    fading = false;
}

}  // namespace Minigame::KirPA
