/*
 * Turns the settings of a scene component into a tween and controls it. Start() or one of the play
 * calls triggers CreateTween(), which asks a registered builder first and falls back to the
 * built-in transform kinds, then applies the shared settings and stores the paused handle. The
 * created_ flag remembers that building was tried, so later calls reuse the stored handle until
 * DOKill() clears the flag or RecreateTween() builds again. The remaining calls pass straight to
 * the handle.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
// A local static is constructed on first use, so builders can be registered during static
// initialisation of other modules, whatever order those run in.
std::map<TweenAnimationType, TweenAnimation::Builder>& Builders() {
    static std::map<TweenAnimationType, TweenAnimation::Builder> builders;
    return builders;
}
}  // namespace

// A second registration for the same type replaces the first. Builders are looked up before the
// built-in kinds, so one registered for a transform type takes its place.
void TweenAnimation::RegisterBuilder(TweenAnimationType type, Builder builder) {
    Builders()[type] = std::move(builder);
}

void TweenAnimation::Start() {
    // An earlier play call may already have built the tween; building again would replace the
    // stored handle while the first tween still existed.
    if (!created_) CreateTween();
    if (autoPlay) tween_.Play();
}

void TweenAnimation::OnDestroy() {
    // A tween placed in a sequence (a timeline's, a transition's) goes with that sequence.
    if (auto t = tween_.lock(); t && t->IsNested()) return;
    tween_.Kill();
}

// The lambdas hold the raw transform pointer, so every tween made here is tied to this component
// as its target, either through To() or through SetTarget(). That lets the tween end with the
// component. endValueV3 changes meaning with the kind: a destination for moves, rotations and
// scale, the swing for punches, the strength per axis for shakes.
TweenHandle TweenAnimation::BuildTransformTween() {
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::Move:
            return Tween::To(
                this, [t] { return t->position(); }, [t](const Vector3& v) { t->setPosition(v); }, endValueV3,
                duration);
        case TweenAnimationType::LocalMove:
            return Tween::To(
                this, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); },
                endValueV3, duration);
        case TweenAnimationType::Rotate:
            return Tween::Rotate([t] { return t->rotation(); },
                                 [t](const Quaternion& q) { t->setRotation(q); }, endValueV3, duration)
                .SetTarget(this);
        case TweenAnimationType::LocalRotate:
            return Tween::Rotate([t] { return t->localRotation(); },
                                 [t](const Quaternion& q) { t->setLocalRotation(q); }, endValueV3, duration)
                .SetTarget(this);
        case TweenAnimationType::Scale:
            return Tween::To(
                this, [t] { return t->localScale(); }, [t](const Vector3& v) { t->setLocalScale(v); },
                endValueV3, duration);
        case TweenAnimationType::PunchPosition:
            return Tween::Punch([t] { return t->localPosition(); },
                                [t](const Vector3& v) { t->setLocalPosition(v); }, endValueV3, duration,
                                vibrato, elasticity)
                .SetTarget(this);
        case TweenAnimationType::PunchScale:
            return Tween::Punch([t] { return t->localScale(); },
                                [t](const Vector3& v) { t->setLocalScale(v); }, endValueV3, duration, vibrato,
                                elasticity)
                .SetTarget(this);
        case TweenAnimationType::PunchRotation:
            return Tween::Punch([t] { return t->localEulerAngles(); },
                                [t](const Vector3& v) { t->setLocalEulerAngles(v); }, endValueV3, duration,
                                vibrato, elasticity)
                .SetTarget(this);
        case TweenAnimationType::ShakePosition:
            return Tween::Shake([t] { return t->localPosition(); },
                                [t](const Vector3& v) { t->setLocalPosition(v); }, duration, endValueV3,
                                vibrato, randomness)
                .SetTarget(this);
        case TweenAnimationType::ShakeScale:
            return Tween::Shake([t] { return t->localScale(); },
                                [t](const Vector3& v) { t->setLocalScale(v); }, duration, endValueV3, vibrato,
                                randomness)
                .SetTarget(this);
        case TweenAnimationType::ShakeRotation:
            return Tween::Shake([t] { return t->localEulerAngles(); },
                                [t](const Vector3& v) { t->setLocalEulerAngles(v); }, duration, endValueV3,
                                vibrato, randomness)
                .SetTarget(this);
        // Kinds such as Color or Fade end up here when no builder is registered for them;
        // CreateTween() reports the empty handle.
        default:
            return {};
    }
}

void TweenAnimation::CreateTween() {
    // Set before anything can fail, so an object with nothing to animate is tried and warned about
    // once, not on every play call.
    created_ = true;
    if (animationType == TweenAnimationType::None) return;
    TweenHandle h;
    auto it = Builders().find(animationType);
    if (it != Builders().end()) {
        h = it->second(*this);
    } else {
        h = BuildTransformTween();
    }
    if (!h.IsActive()) {
        Log::Warning("Tween animation on '" + gameObject()->name() + "' has nothing to animate.");
        return;
    }
    h.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loops, loopType)
        .SetAutoKill(autoKill)
        .SetUpdate(isIndependentUpdate);
    // An empty id means none was chosen, so the tween is left without one.
    if (!id.empty()) h.SetId(id);
    if (isRelative) h.SetRelative(true);
    if (isFrom) h.From(isRelative);
    // The callbacks capture this component and raise its events, so listeners can be added to the
    // events before or after the tween is built.
    h.OnStart([this] { onStart.Invoke(); });
    h.OnComplete([this] { onComplete.Invoke(); });
    h.OnRewind([this] { onRewind.Invoke(); });
    // Building never decides about playing: the tween is left paused, and Start() plays it if
    // autoPlay is set, or a play call does.
    h.Pause();
    tween_ = h;
}

void TweenAnimation::RecreateTween() {
    // The old tween has to go first. CreateTween() just overwrites the handle, and the old one
    // would go on writing to the same property.
    tween_.Kill();
    CreateTween();
}

// Builds on demand, so it also works before Start() has run. The forward, backward and restart
// calls below do the same.
void TweenAnimation::DOPlay() {
    if (!created_) CreateTween();
    tween_.Play();
}
void TweenAnimation::DOPlayForward() {
    if (!created_) CreateTween();
    tween_.PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    if (!created_) CreateTween();
    tween_.PlayBackwards();
}
void TweenAnimation::DORestart() {
    if (!created_) CreateTween();
    tween_.Restart();
}
// Does not build a tween: one that was never made has no progress to take back. The same goes for
// the calls below.
void TweenAnimation::DORewind() {
    tween_.Rewind();
}
void TweenAnimation::DOSmoothRewind() {
    tween_.SmoothRewind();
}
void TweenAnimation::DOPause() {
    tween_.Pause();
}
void TweenAnimation::DOComplete() {
    tween_.Complete();
}
void TweenAnimation::DOKill() {
    tween_.Kill();
    // Lets the next play call build a new tween from the settings as they are then, where the
    // killed one could not be played again.
    created_ = false;
}

}  // namespace engine
