#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/LifeToken.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

using TweenCallback = std::function<void()>;
// No id, an int id or a text id.
using TweenId = std::variant<std::monostate, int, std::string>;

// The running state shared by value tweens and sequences: delay, loops, direction, play state and the
// callbacks. Owned by the tween manager (root tweens) or by a sequence (nested tweens); users hold a
// TweenHandle.
//
// Time model: the position runs over the whole length (loops included, delay excluded) and every move
// goes through GotoPosition, which renders each loop it passes through.
//
// Callback order within one update: OnStart (first start after the delay, again after a restart),
// OnPlay (each time playing begins), the new value, OnUpdate, OnStepComplete (once per finished loop),
// OnComplete, and OnKill when auto-kill removes the tween. Jumps (Goto, Rewind, Restart) fire no
// callbacks except OnRewind from Rewind. A tween whose target is destroyed is killed silently: no
// callback of any kind, OnKill included, so no callback can touch a dead object.
class TweenBase {
public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    virtual bool IsSequence() const { return false; }

    // --- settings ---
    float duration() const { return static_cast<float>(duration_); }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    float delay() const { return delay_; }
    double FullDuration() const;  // loops included; infinity for endless loops
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetEase(Ease ease, float overshoot, float period);
    void SetEase(EaseFunction curve);
    void SetTarget(LifeToken token) { target_ = token; }
    const LifeToken& targetKey() const { return target_; }
    bool TargetDead() const;
    // A root tween that can show nothing any more: its target is gone (for a sequence without a target of
    // its own that waits or loops without end: the targets of all of its tweens are gone). The manager
    // kills it silently, also while it is paused.
    virtual bool Abandoned() const { return TargetDead(); }
    virtual void SetRelative(bool relative) { relative_ = relative; }
    // Turns a value tween into a from-tween and applies the from value at once.
    virtual bool SetFrom(bool relative) {
        (void)relative;
        return false;
    }

    // --- state ---
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsNested() const { return nested_; }
    double position() const { return position_; }
    int CompletedLoops() const;

    // --- controls (root tweens) ---
    void Advance(double dt);  // one update of a root tween by its scaled delta
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Rewind(bool includeDelay);
    void SmoothRewind();
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool complete);
    void KillSilently();
    void Goto(double position, bool andPlay);

    // Public so the handle and the manager can set them directly.
    TweenId id;
    float timeScale = 1.0f;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
    bool autoKill = true;
    TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onRewind, onKill;

protected:
    TweenBase() = default;

    // Reads start values; false when the tween cannot run (its target is gone).
    virtual bool Startup() = 0;
    // Shows loop `loopIndex` moving from progress `from` to progress `to` (both in [0, 1], not yet
    // mirrored for yoyo loops).
    virtual void Render(int loopIndex, double from, double to, bool fireCallbacks) = 0;

    // Sequences kill their nested tweens with them (silently).
    virtual void KillChildren() {}
    // Moves to a position (clamped to the whole length); for zero-length tweens a positive position
    // means the end and anything else the start.
    void GotoPosition(double target, bool fireCallbacks);
    // Eased progress for linear progress t.
    float Eased(float t) const;
    bool EnsureStarted();
    bool Fire(const TweenCallback& callback);  // false when the tween was killed by it

    double duration_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    EaseFunction customEase_;
    bool relative_ = false;
    LifeToken target_;

    double position_ = 0.0;
    double delayElapsed_ = 0.0;
    bool delayDone_ = true;
    bool started_ = false;
    bool startFired_ = false;
    bool playPending_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;

    friend class Sequence;
    friend class TweenManager;
};

}  // namespace engine
