/*
 * Forwards calls on a handle to a tween it does not own. The handle stores only a weak reference,
 * and the queries, settings and controls here first turn it into a shared pointer through Live,
 * which also refuses a tween that has been killed but not yet freed. The temporary shared pointer
 * keeps the tween in existence until the call returns, even if a callback kills it meanwhile. When
 * Live finds nothing, queries answer false or zero, setters still return the handle so that a
 * chain goes on, and controls do nothing.
 */
#include "engine/tween/TweenHandle.h"

#include <limits>

#include "engine/scene/Object.h"

namespace engine {

// Unlike Live, this also hands out a killed tween as long as something still owns it, for example
// the manager before its next Flush. Equality in the header compares these pointers, so two
// handles with nothing behind them are equal.
std::shared_ptr<TweenBase> TweenHandle::lock() const {
    return ref_.lock();
}

std::shared_ptr<TweenBase> TweenHandle::Live() const {
    auto t = ref_.lock();
    return t && t->IsActive() ? t : nullptr;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto t = Live();
    return t && t->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    auto t = Live();
    return t && t->IsComplete();
}

bool TweenHandle::IsBackwards() const {
    auto t = Live();
    return t && t->IsBackwards();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0.0f;
    // A zero-length tween has no loops to subtract, so its position is returned as it is.
    // Otherwise the finished loops are taken off: with a duration of 2, a position of 5 and 2
    // completed loops, the result is 1.
    if (includeLoops || t->duration() <= 0.0f) return static_cast<float>(t->position());
    // At the end the subtraction would give 0 once the last loop counts as completed, so a
    // finished tween reports one full loop instead.
    if (t->IsComplete()) return t->duration();
    return static_cast<float>(t->position() - t->duration() * static_cast<double>(t->CompletedLoops()));
}

float TweenHandle::Duration(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0.0f;
    return includeLoops ? static_cast<float>(t->FullDuration()) : t->duration();
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // The negated comparison catches zero, the 0 of a dead handle and NaN before the division.
    // Endless loops have no meaningful fraction either, so these cases answer only 0 or 1.
    if (!(d > 0.0f) || d == std::numeric_limits<float>::infinity()) return IsComplete() ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

int TweenHandle::CompletedLoops() const {
    auto t = Live();
    return t ? t->CompletedLoops() : 0;
}

int TweenHandle::Loops() const {
    auto t = Live();
    return t ? t->loops() : 0;
}

float TweenHandle::Delay() const {
    auto t = Live();
    return t ? t->delay() : 0.0f;
}

float TweenHandle::TimeScale() const {
    auto t = Live();
    return t ? t->timeScale : 0.0f;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto t = Live()) t->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto t = Live()) t->SetEase(ease, overshootOrAmplitude, period);
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseFunction curve) {
    if (auto t = Live()) t->SetEase(std::move(curve));
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto t = Live()) t->SetLoops(loops, type);
    return *this;
}

// Sets both fields: leaving out the second argument puts an unscaled tween back on scaled time.
// The bool overload below keeps the update type.
TweenHandle& TweenHandle::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (auto t = Live()) {
        t->updateType = type;
        t->unscaled = ignoreTimeScale;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (auto t = Live()) t->unscaled = ignoreTimeScale;
    return *this;
}

TweenHandle& TweenHandle::SetId(int id) {
    if (auto t = Live()) t->id = id;
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto t = Live()) t->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    // A null target clears the old one by storing a default token, so target lookups no longer
    // find the tween by its former object.
    if (auto t = Live()) t->SetTarget(target ? target->lifeToken() : LifeToken());
    return *this;
}

TweenHandle& TweenHandle::SetTarget(LifeToken token) {
    if (auto t = Live()) t->SetTarget(token);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto t = Live()) t->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (auto t = Live()) t->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::From(bool relative) {
    // The result of SetFrom is dropped, so a kind of tween that keeps the base version, which only
    // returns false, goes on unchanged and without notice.
    if (auto t = Live()) t->SetFrom(relative);
    return *this;
}

TweenHandle& TweenHandle::SetTimeScale(float scale) {
    if (auto t = Live()) t->timeScale = scale;
    return *this;
}

// Each generated setter replaces the earlier callback instead of adding to it. On a dead handle
// the callback is simply discarded.
#define MG_TWEEN_CALLBACK_SETTER(Name, field)                \
    TweenHandle& TweenHandle::Name(TweenCallback callback) { \
        if (auto t = Live()) t->field = std::move(callback); \
        return *this;                                        \
    }
MG_TWEEN_CALLBACK_SETTER(OnStart, onStart)
MG_TWEEN_CALLBACK_SETTER(OnPlay, onPlay)
MG_TWEEN_CALLBACK_SETTER(OnPause, onPause)
MG_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
MG_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
MG_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
MG_TWEEN_CALLBACK_SETTER(OnRewind, onRewind)
MG_TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef MG_TWEEN_CALLBACK_SETTER

void TweenHandle::Play() {
    if (auto t = Live()) t->Play();
}

void TweenHandle::Pause() {
    if (auto t = Live()) t->Pause();
}

void TweenHandle::TogglePause() {
    // One shared pointer serves both the test and the action, so they are sure to concern the same
    // tween.
    if (auto t = Live()) {
        if (t->IsPlaying()) {
            t->Pause();
        } else {
            t->Play();
        }
    }
}

void TweenHandle::PlayForward() {
    if (auto t = Live()) t->PlayForward();
}

void TweenHandle::PlayBackwards() {
    if (auto t = Live()) t->PlayBackwards();
}

void TweenHandle::Rewind(bool includeDelay) {
    if (auto t = Live()) t->Rewind(includeDelay);
}

void TweenHandle::SmoothRewind() {
    if (auto t = Live()) t->SmoothRewind();
}

void TweenHandle::Restart(bool includeDelay) {
    if (auto t = Live()) t->Restart(includeDelay);
}

void TweenHandle::Complete() {
    if (auto t = Live()) t->Complete();
}

void TweenHandle::Kill(bool complete) {
    if (auto t = Live()) t->Kill(complete);
}

void TweenHandle::Goto(float position, bool andPlay) {
    if (auto t = Live()) t->Goto(position, andPlay);
}

}  // namespace engine
