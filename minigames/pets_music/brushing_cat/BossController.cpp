/*
 * Drives the boss's head through its normal, glare and bite states, and the darkening that follows
 * a bite. BindThemePrefab has to come first, since it copies the theme's parts and records their
 * resting scales. The flag isNotUseSprite picks one of two ways to show a state: separate objects
 * that are switched on and off, or the single image headerBoss with a changing sprite, position
 * and scale. Glare and BossBite each keep their routine in a handle, so a new call replaces the
 * running one and StopRoutine can end both.
 */
#include "minigames/pets_music/brushing_cat/BossController.h"

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/brushing_cat/BrushingCatThemePrefab.h"
#include "minigames/pets_music/brushing_cat/GameManagerBrushingCat.h"

namespace Minigame::BrushingCat {

using engine::Transform;
using engine::Vector3;

namespace {
// Passes a missing object on as a null transform, which the small helpers below accept, so
// optional theme parts need no checks at the call.
Transform* Tr(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform() : nullptr;
}
}  // namespace

Vector3 BossController::GetDefaultScale(const Transform* target) {
    return target ? target->localScale() : Vector3{1, 1, 1};
}

void BossController::ResetTransform(Transform* target, Vector3 scale) {
    if (target) target->setLocalScale(scale);
}

void BossController::KillTransformTween(Transform* target) {
    if (!target) return;
    engine::Tween::KillTarget(target->gameObject());
}

// Skips the switch when the object is already in the wanted state.
void BossController::SetActive(Transform* target, bool active) {
    if (target && target->gameObject()->activeSelf() != active) target->gameObject()->SetActive(active);
}

void BossController::BindThemePrefab(BrushingCatThemePrefab* theme) {
    if (!theme) return;
    headerBoss = theme->head;
    spNormal = theme->spNormal;
    spGlare = theme->spGlare;
    spBite = theme->spBite;
    isNotUseSprite = theme->isNotUseSprite;
    isBall = theme->isBall;
    normalBrushing = theme->normalBrushing;
    glareBrushing = theme->glareBrushing;
    biteBrushing = theme->biteBrushing;
    breathingTarget = theme->breathingTarget;
    ball = theme->ball;
    normalHeadPosition = theme->normalHeadPosition;
    normalHeadScale = theme->normalHeadScale;
    glareHeadPosition = theme->glareHeadPosition;
    glareHeadScale = theme->glareHeadScale;
    biteHeadPosition = theme->biteHeadPosition;
    biteHeadScale = theme->biteHeadScale;
    ballBitePosition = theme->ballBitePosition;
    ballBiteScale = theme->ballBiteScale;
    ballBiteMoveDuration = theme->ballBiteMoveDuration;
    audioBite = theme->audioBite;
    audioStare = theme->audioStare;
    // The scales found here become the base for later resets, so bind while the parts are at rest:
    // a scale read in the middle of a tween would be kept as the default.
    normalBrushingDefaultScale = GetDefaultScale(Tr(normalBrushing));
    glareBrushingDefaultScale = GetDefaultScale(Tr(glareBrushing));
    biteBrushingDefaultScale = GetDefaultScale(Tr(biteBrushing));
    breathingTargetDefaultScale = GetDefaultScale(Tr(breathingTarget));
    ballDefaultScale = GetDefaultScale(Tr(ball));
    // Has to follow the scale readings, because it writes those values back to the parts.
    ApplyNormalState();
}

void BossController::Init() {
    ApplyNormalState();
    StartBreathing();
}

// Prefers the theme's own target, then the normal object in object mode. In image mode it takes
// the image's parent, so the head is stretched along without a change to its own scale, and the
// image itself only when there is no parent.
Transform* BossController::GetBreathTarget() const {
    if (breathingTarget) return Tr(breathingTarget);
    if (isNotUseSprite) return Tr(normalBrushing);
    if (!headerBoss) return nullptr;
    engine::SceneObject* parent = headerBoss->gameObject()->parentObject();
    return parent ? parent->transform() : headerBoss->transform();
}

// The first two cases match those of GetBreathTarget, so each of those targets gets its own
// recorded scale. Change the two methods together.
Vector3 BossController::GetBreathBaseScale() const {
    if (breathingTarget) return breathingTargetDefaultScale;
    if (isNotUseSprite) return normalBrushingDefaultScale;
    return normalHeadScale;
}

void BossController::KillBreathing() {
    breatheTween_.Kill();
    breatheTween_ = {};
}

void BossController::StartBreathing() {
    KillBreathing();
    Transform* target = GetBreathTarget();
    if (!target) return;
    Vector3 base = GetBreathBaseScale();
    // Begins at the base height, so a breath cut off halfway leaves no stretch for the next one to
    // build on.
    target->setLocalScale(base);
    // Raises the height by 1.5 percent, from 1 to 1.015 for a base of 1, and back again. Each way
    // takes 1.5 seconds, so a breath lasts 3. The -1 repeats it until KillBreathing.
    breatheTween_ = engine::Tweens::DOScaleY(target, base.y * 1.015f, 1.5f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo);
}

void BossController::ApplyNormalState() {
    // Breathing is stopped here but not started again; Init, BossGlare and Revive call
    // StartBreathing afterwards.
    KillBreathing();
    headState_ = HeadState::Normal;
    if (isNotUseSprite) {
        SetHeadObjectState(HeadState::Normal);
        ResetTransform(Tr(normalBrushing), normalBrushingDefaultScale);
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
        ResetTransform(Tr(ball), ballDefaultScale);
    } else if (headerBoss) {
        headerBoss->gameObject()->SetActive(true);
        if (spNormal) headerBoss->setSprite(spNormal);
        // State sprites can differ in size, so the rectangle is fitted to the new one before
        // position and scale are set.
        headerBoss->SetNativeSize();
        headerBoss->rectTransform()->setAnchoredPosition(normalHeadPosition);
        headerBoss->transform()->setLocalScale(normalHeadScale);
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
    }
    isGlare = false;
}

// Changes the look only. isGlare stays as it was, because BossGlare raises it after the warning
// time has passed.
void BossController::ApplyGlareState() {
    KillBreathing();
    headState_ = HeadState::Glare;
    if (isNotUseSprite) {
        SetHeadObjectState(HeadState::Glare);
        ResetTransform(Tr(glareBrushing), glareBrushingDefaultScale);
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
    } else if (headerBoss) {
        headerBoss->gameObject()->SetActive(true);
        if (spGlare) headerBoss->setSprite(spGlare);
        headerBoss->SetNativeSize();
        headerBoss->rectTransform()->setAnchoredPosition(glareHeadPosition);
        headerBoss->transform()->setLocalScale(glareHeadScale);
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
    }
}

void BossController::ApplyBiteState() {
    KillBreathing();
    headState_ = HeadState::Bite;
    if (isNotUseSprite) {
        SetHeadObjectState(HeadState::Bite);
        ResetTransform(Tr(biteBrushing), biteBrushingDefaultScale);
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
        if (isBall) ResetTransform(Tr(ball), ballDefaultScale);
    } else if (headerBoss) {
        headerBoss->gameObject()->SetActive(true);
        if (spBite) headerBoss->setSprite(spBite);
        headerBoss->SetNativeSize();
        ResetTransform(Tr(breathingTarget), breathingTargetDefaultScale);
    }
}

void BossController::SetHeadObjectState(HeadState state) {
    if (!isNotUseSprite) return;
    if (headerBoss) {
        Transform* h = headerBoss->transform();
        // The header image is hidden unless it is itself one of the state objects, whose
        // visibility is decided just below.
        if (h != Tr(normalBrushing) && h != Tr(glareBrushing) && h != Tr(biteBrushing) && h != Tr(ball))
            SetActive(h, false);
    }
    SetActive(Tr(normalBrushing), state == HeadState::Normal);
    SetActive(Tr(glareBrushing), state == HeadState::Glare);
    SetActive(Tr(biteBrushing), state == HeadState::Bite);
    SetActive(Tr(ball), state == HeadState::Bite && isBall);
}

void BossController::Glare() {
    if (glareRoutine_) StopCoroutine(glareRoutine_);
    glareRoutine_ = StartCoroutine(BossGlare());
}

engine::Routine BossController::BossGlare() {
    ApplyGlareState();
    PlayOneShot(audioStare);
    GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
    // Read once as the glare begins, so a score that passes the limit during the warning does not
    // change its length.
    bool late = gm && gm->score > kShortWarningAfterScore;
    co_await Pelican::Yielders::Get(late ? kShortWarningSeconds : kWarningSeconds);
    // From here the glare counts, for a random 1 to 2 seconds, until ApplyNormalState clears the
    // flag.
    isGlare = true;
    co_await Pelican::Yielders::Get(engine().random().Range(1.0f, 2.0f));
    ApplyNormalState();
    StartBreathing();
    // Forgets the finished routine, so a later Glare or StopRoutine has nothing old to stop.
    glareRoutine_ = {};
}

void BossController::BossBite() {
    if (biteRoutine_) StopCoroutine(biteRoutine_);
    biteRoutine_ = StartCoroutine(DelayBite());
}

engine::Routine BossController::DelayBite() {
    co_await Pelican::Yielders::Get(1.0f);
    // Cleared before Bite, which may call OnLoseComplete directly. If that leads to StopRoutine,
    // it must not try to stop the routine it is running in.
    biteRoutine_ = {};
    Bite();
}

void BossController::Bite() {
    if (isNotUseSprite) {
        ApplyBiteState();
        if (isBall && ball)
            AnimateBallBite();
        else if (biteBrushing)
            AnimateNormalObjectBite();
    } else if (headerBoss) {
        // Repeats part of ApplyBiteState by hand: the sprite changes at once, while position and
        // scale glide to their bite values over 0.45 seconds.
        KillBreathing();
        headState_ = HeadState::Bite;
        if (spBite) headerBoss->setSprite(spBite);
        headerBoss->SetNativeSize();
        engine::Tweens::DOAnchorPos(headerBoss->rectTransform(), biteHeadPosition, 0.45f)
            .SetEase(engine::Ease::Linear);
        engine::Tweens::DOScale(headerBoss->transform(), biteHeadScale, 0.45f).SetEase(engine::Ease::Linear);
    }
    // Starts the darkening alongside the bite animation and does not wait for it to end.
    ShowLosePanelThenComplete();
    PlayOneShot(audioBite);
}

void BossController::AnimateBallBite() {
    // Ends older tweens first, as they would pull the ball against the new move and scale.
    KillTransformTween(Tr(ball));
    Tr(ball)->setLocalScale(ballDefaultScale);
    // A ball with a RectTransform moves by its anchored position; another kind uses the same x and
    // y as a local position, with z at 0.
    if (auto* rt = ball->GetComponent<engine::RectTransform>()) {
        engine::Tweens::DOAnchorPos(rt, ballBitePosition, ballBiteMoveDuration).SetEase(engine::Ease::Linear);
    } else {
        engine::Tweens::DOLocalMove(Tr(ball), {ballBitePosition.x, ballBitePosition.y, 0},
                                    ballBiteMoveDuration)
            .SetEase(engine::Ease::Linear);
    }
    engine::Tweens::DOScale(Tr(ball), ballBiteScale, ballBiteMoveDuration).SetEase(engine::Ease::Linear);
}

void BossController::AnimateNormalObjectBite() {
    KillTransformTween(Tr(biteBrushing));
    Tr(biteBrushing)->setLocalScale(biteBrushingDefaultScale);
    // Two yoyo loops make one pulse: up to 1.03 times the default in 0.12 seconds and back in
    // another 0.12, so it ends at the resting scale.
    engine::Tweens::DOScale(Tr(biteBrushing), biteBrushingDefaultScale * 1.03f, 0.12f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

void BossController::ShowLosePanelThenComplete() {
    // With no panel to fade, the loss completes inside this very call.
    if (!panelLose) {
        if (OnLoseComplete) OnLoseComplete();
        return;
    }
    panelLose->color = engine::Color(0, 0, 0, 0);
    engine::Ref<BossController> self(this);
    // The delay and fade take 0.25 seconds each and LoseCompleteAfterPanel adds 0.3, so
    // OnLoseComplete comes about 0.8 seconds after the bite, or 1.8 after BossBite.
    engine::Tweens::DOFade(panelLose.get(), 0.9f, 0.25f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // The tween may finish after this component is gone, so the Ref is tested before the
            // routine starts.
            if (self) self->StartCoroutine(self->LoseCompleteAfterPanel());
        });
}

engine::Routine BossController::LoseCompleteAfterPanel() {
    co_await Pelican::Yielders::Get(0.3f);
    if (OnLoseComplete) OnLoseComplete();
}

// Ends routines and tweens but leaves the parts as they stand. Revive puts the look back
// afterwards.
void BossController::StopRoutine() {
    if (glareRoutine_) StopCoroutine(glareRoutine_);
    glareRoutine_ = {};
    if (biteRoutine_) StopCoroutine(biteRoutine_);
    biteRoutine_ = {};
    KillBreathing();
    KillTransformTween(Tr(normalBrushing));
    KillTransformTween(Tr(glareBrushing));
    KillTransformTween(Tr(biteBrushing));
    // In image mode this can be the image's parent, which none of the other calls covers.
    KillTransformTween(GetBreathTarget());
    KillTransformTween(Tr(ball));
    if (headerBoss) KillTransformTween(headerBoss->transform());
}

void BossController::Revive() {
    // Comes before the reset, so no running tween can overwrite the restored values.
    StopRoutine();
    if (panelLose) panelLose->color = engine::Color(0, 0, 0, 0);
    ApplyNormalState();
    StartBreathing();
}

void BossController::PlayOneShot(const engine::AudioClipRef& clip) {
    GameManagerBrushingCat* gm = GameManagerBrushingCat::Instance;
    // A missing clip, manager or sound player just means silence.
    if (clip && gm && gm->soundAll) gm->soundAll->PlayFxSound(clip);
}

void BossController::OnDestroy() {
    // The breathing loop has no end of its own, so it is stopped along with the component.
    KillBreathing();
}

}  // namespace Minigame::BrushingCat
