/*
 * Runs the clock and life cycle shared by all tweens: delay, loops, direction, completion,
 * callbacks and killing. Advance() is the timed path. It works off the delay, starts the tween on
 * first need, fires the start and play callbacks and passes a new position to GotoPosition(),
 * which cuts the move into loops and calls Render() for each piece. Rewind, Restart, Complete and
 * Goto use GotoPosition() too, so position_, in seconds across all loops, and complete_ change
 * together. User callbacks may kill the tween, so the code tests killed_ after them before going
 * on.
 */
#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Above this many whole loops in one move, the loops in between are counted but not rendered.
constexpr long kMaxRenderedLoops = 64;

}  // namespace

// A zero-length tween is 0 long even when it loops for ever, so it counts as finite and can be
// completed. Otherwise 3 loops of 2 s give 6, and endless loops give infinity.
double TweenBase::FullDuration() const {
    if (duration_ <= 0.0) return 0.0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * std::max(loops_, 1);
}

void TweenBase::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenBase::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    // Once the tween has started, changing the delay keeps the time already counted, so a delay
    // that is over does not begin again.
    if (!started_) {
        delayElapsed_ = 0.0;
        delayDone_ = delay_ <= 0.0f;
    }
}

void TweenBase::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    // Eased() prefers the custom curve, so a leftover one would hide the ease chosen here.
    customEase_ = nullptr;
}

void TweenBase::SetEase(EaseFunction curve) {
    customEase_ = std::move(curve);
}

bool TweenBase::TargetDead() const {
    return target_ && !target_.alive();
}

int TweenBase::CompletedLoops() const {
    // A zero-length tween has no position to divide, so complete_ alone decides. Otherwise
    // position 5 with loops of 2 s means 2 finished loops.
    if (duration_ <= 0.0) return complete_ ? std::max(loops_, 1) : 0;
    if (complete_) return std::max(loops_, 1);
    return static_cast<int>(std::floor(position_ / duration_));
}

float TweenBase::Eased(float t) const {
    if (customEase_) return customEase_(t);
    return EaseValue(ease_, t, overshoot_, period_);
}

// False means the callback killed the tween, and the caller must stop at once.
bool TweenBase::Fire(const TweenCallback& callback) {
    if (callback) callback();
    return !killed_;
}

bool TweenBase::EnsureStarted() {
    if (started_) return true;
    // Startup() is left until the first real use. When it fails, started_ stays false and the
    // caller decides what happens to the tween.
    if (TargetDead() || !Startup()) return false;
    started_ = true;
    return true;
}

void TweenBase::GotoPosition(double target, bool fireCallbacks) {
    if (killed_) return;
    if (!EnsureStarted()) {
        // A nested tween is left alone here, since its life belongs to the sequence.
        if (!nested_) KillSilently();
        return;
    }
    if (fireCallbacks && !startFired_) {
        startFired_ = true;
        if (!Fire(onStart)) return;
    }
    const int lastLoop = loops_ < 0 ? 0 : std::max(loops_, 1) - 1;
    const double prev = position_;

    // position_ stays 0 at both ends of a zero-length tween, so complete_ alone tells which end it
    // is at.
    if (duration_ <= 0.0) {
        // Zero length: either at the start or at the end.
        const bool toEnd = target > 0.0;
        if (toEnd) {
            Render(lastLoop, 0.0, 1.0, fireCallbacks);
        } else {
            Render(0, 1.0, 0.0, fireCallbacks);
        }
        if (killed_) return;
        position_ = 0.0;
        if (fireCallbacks && !Fire(onUpdate)) return;
        if (toEnd && !complete_) {
            complete_ = true;
            if (!nested_) playing_ = false;
            if (fireCallbacks) {
                if (!Fire(onStepComplete) || !Fire(onComplete)) return;
                if (autoKill && !nested_) Kill(false);
            }
        } else if (!toEnd && complete_) {
            complete_ = false;
            if (backwards_ || nested_) {
                if (!nested_) playing_ = false;
                if (fireCallbacks) Fire(onRewind);
            }
        }
        return;
    }

    const double full = FullDuration();
    const bool finite = std::isfinite(full);
    target = std::clamp(target, 0.0, full);
    const double d = duration_;
    // Splits a position into loop number and time inside it. With 3 loops of 2 s, position 5 is
    // loop 2 at 1 s. Position 6 must be loop 2 at 2 s, not the start of a loop 3 that does not
    // exist.
    auto decompose = [&](double pos, long& loop, double& inLoop) {
        if (finite && pos >= full) {
            loop = lastLoop;
            inLoop = d;
            return;
        }
        loop = static_cast<long>(std::floor(pos / d));
        inLoop = pos - static_cast<double>(loop) * d;
        if (inLoop > d) inLoop = d;
        if (inLoop < 0.0) inLoop = 0.0;
    };
    long l0, l1;
    double p0, p1;
    decompose(prev, l0, p0);
    decompose(target, l1, p1);

    long steps = 0;
    if (target >= prev) {
        // Each loop touched is rendered from where it is entered to where it is left. From 1 to 5
        // with loops of 2 s: loop 0 from 0.5 to 1, loop 1 from 0 to 1, loop 2 from 0 to 0.5, with
        // 2 loop borders crossed.
        for (long l = l0; l <= l1; ++l) {
            if (l > l0 + kMaxRenderedLoops && l < l1) {
                // Counts the skipped borders in one go. The loop's own increment then lands on l1,
                // so the final piece is still rendered.
                steps += l1 - l;
                l = l1 - 1;
                continue;
            }
            double a = l == l0 ? p0 : 0.0;
            double b = l == l1 ? p1 : d;
            Render(static_cast<int>(l), a / d, b / d, fireCallbacks);
            if (killed_) return;
            if (l < l1) ++steps;
        }
    } else {
        // The mirror of the forward case: loops are entered at their end and left at their start,
        // and the last piece stops at p1.
        for (long l = l0; l >= l1; --l) {
            if (l < l0 - kMaxRenderedLoops && l > l1) {
                steps += l - l1;
                l = l1 + 1;
                continue;
            }
            double a = l == l0 ? p0 : d;
            double b = l == l1 ? p1 : 0.0;
            Render(static_cast<int>(l), a / d, b / d, fireCallbacks);
            if (killed_) return;
            if (l > l1) ++steps;
        }
    }
    position_ = target;

    if (fireCallbacks) {
        if (!Fire(onUpdate)) return;
        for (long i = 0; i < steps; ++i) {
            if (!Fire(onStepComplete)) return;
        }
    }
    const bool atEnd = finite && target >= full;
    // Reaching the end stays inside the last loop, so steps has not counted it. The extra step
    // callback makes up for that: 0 to 6 with loops of 2 s gives 2 + 1 calls. Automatic killing
    // comes last, after onComplete.
    if (atEnd && !complete_) {
        complete_ = true;
        if (!nested_) playing_ = false;
        if (fireCallbacks) {
            if (!Fire(onStepComplete) || !Fire(onComplete)) return;
            if (autoKill && !nested_) Kill(false);
        }
        return;
    }
    if (!atEnd) complete_ = false;
    if (target <= 0.0 && prev > 0.0) {
        if (!nested_ && backwards_) playing_ = false;
        if (fireCallbacks) Fire(onRewind);
    }
}

void TweenBase::Advance(double dt) {
    if (killed_) return;
    // A paused tween goes with its target as well: it would otherwise wait for ever.
    if (Abandoned()) {
        KillSilently();
        return;
    }
    if (!playing_) return;
    // Written as a negation so that a NaN step is turned away as well.
    if (!(dt > 0.0)) return;  // a zero time scale freezes the tween
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the tween: a delay of 0.5 with 0.6 elapsed moves it by
        // 0.1, so nothing is lost to the frame length.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    if (!EnsureStarted()) {
        KillSilently();
        return;
    }
    if (!startFired_) {
        startFired_ = true;
        if (!Fire(onStart)) return;
    }
    // Play() and Restart() only set the flag, so onPlay comes after the delay and after onStart.
    if (playPending_) {
        playPending_ = false;
        if (!Fire(onPlay)) return;
    }
    if (!backwards_ && complete_) {
        playing_ = false;
        return;
    }
    // The complete_ test is for zero-length tweens, which sit at position 0 even when they are at
    // their end.
    if (backwards_ && position_ <= 0.0 && !complete_) {
        playing_ = false;
        return;
    }
    // A zero-length tween played backwards goes to its start.
    double target = backwards_ ? position_ - dt : position_ + dt;
    if (duration_ <= 0.0 && backwards_) target = 0.0;
    GotoPosition(target, true);
}

void TweenBase::Play() {
    if (killed_ || playing_) return;
    if (nested_) {
        Log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    playing_ = true;
    playPending_ = true;
}

void TweenBase::Pause() {
    if (killed_ || !playing_) return;
    if (nested_) {
        Log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    playing_ = false;
    Fire(onPause);
}

void TweenBase::PlayForward() {
    if (killed_ || nested_) return Play();
    // Only the flag changes when the tween is already running: Play() returns early, and the tween
    // carries on in the new direction without another onPlay.
    backwards_ = false;
    Play();
}

void TweenBase::PlayBackwards() {
    if (killed_ || nested_) return Play();
    backwards_ = true;
    Play();
}

void TweenBase::Rewind(bool includeDelay) {
    if (killed_) return;
    if (nested_) return Play();  // logs the warning
    playing_ = false;
    const bool moved = started_ && (position_ > 0.0 || complete_);
    // Moves silently, so onRewind is not raised on the way but once below, after the delay and
    // start flags are reset, and only if the tween had really left its start.
    if (started_) GotoPosition(0.0, false);
    if (killed_) return;
    startFired_ = false;
    if (includeDelay) {
        delayElapsed_ = 0.0;
        delayDone_ = delay_ <= 0.0f;
    }
    if (moved) Fire(onRewind);
}

void TweenBase::SmoothRewind() {
    if (killed_) return;
    if (nested_) return Play();
    if (started_ && duration_ > 0.0 && loops_ != 1 && loopType_ != LoopType::Incremental) {
        // Skip the finished loops: carry on from the loop-0 position that shows the same thing.
        const double d = duration_;
        double p;
        long loop;
        if (complete_) {
            loop = std::max(loops_, 1) - 1;
            p = d;
        } else {
            loop = static_cast<long>(std::floor(position_ / d));
            p = position_ - static_cast<double>(loop) * d;
        }
        // In an odd yoyo loop the value runs backwards, so the time is mirrored: at 3.5 s with
        // loops of 2 s, loop 1 is 1.5 in, which looks like 0.5 in loop 0.
        position_ = (loopType_ == LoopType::Yoyo && loop % 2 == 1) ? d - p : p;
        complete_ = false;
    } else if (complete_) {
        complete_ = false;
    }
    delayDone_ = true;
    backwards_ = true;
    Play();
}

void TweenBase::Restart(bool includeDelay) {
    if (killed_) return;
    if (nested_) return Play();
    // Returns to the start without callbacks, so unlike Rewind() a restart raises no onRewind.
    // Clearing startFired_ makes onStart fire again.
    if (started_) GotoPosition(0.0, false);
    if (killed_) return;
    if (includeDelay) {
        delayElapsed_ = 0.0;
        delayDone_ = delay_ <= 0.0f;
    }
    startFired_ = false;
    backwards_ = false;
    playing_ = true;
    playPending_ = true;
}

void TweenBase::Complete() {
    if (killed_) return;
    if (nested_) return Play();
    if (!std::isfinite(FullDuration())) return;  // an endless tween has no end
    delayDone_ = true;
    if (complete_) return;
    // The extra second matters for a zero-length tween, where only a target above 0 means the end.
    // For others the clamp brings it back to the full length.
    GotoPosition(FullDuration() + 1.0, true);
}

void TweenBase::Kill(bool complete) {
    if (killed_) return;
    if (nested_) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete) {
        Complete();
        // Completing may already have killed the tween through autoKill or a callback; going on
        // would call onKill twice.
        if (killed_) return;
    }
    // Set before onKill runs, so a Kill() from inside that callback returns at once.
    killed_ = true;
    playing_ = false;
    KillChildren();
    if (onKill) onKill();
}

// Skips onKill and the nested check; used when the tween cannot start or has been abandoned.
void TweenBase::KillSilently() {
    killed_ = true;
    playing_ = false;
    KillChildren();
}

void TweenBase::Goto(double position, bool andPlay) {
    if (killed_) return;
    if (nested_) return Play();
    delayDone_ = true;
    // Any position above 0 means the end of a zero-length tween, in line with GotoPosition().
    if (duration_ <= 0.0) position = position > 0.0 ? 1.0 : 0.0;
    GotoPosition(std::max(0.0, position), false);
    if (killed_) return;
    if (andPlay) {
        Play();
    } else {
        playing_ = false;
    }
}

}  // namespace engine
