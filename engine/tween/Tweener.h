/*
 * Implements tweens of a single value that is read and written through callbacks, with the
 * arithmetic for each value type kept in TweenValueTraits. Startup reads the current value into
 * origin_, Resolve turns it and the given value into start_ and end_, and Render maps loop
 * progress to a value and hands it to the setter. The relative and from flags can change before or
 * after startup, because Resolve works everything out again from origin_ and given_.
 */
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// How a value type is interpolated and added up by value tweens.
template <typename T>
struct TweenValueTraits {
    static constexpr bool kIncremental = true;
    // Returning b itself at t == 1 makes the tween land exactly on its end, which a + (b - a) can
    // miss through rounding. Other values of t are not clamped, so an ease that overshoots
    // extrapolates.
    static T Lerp(const T& a, const T& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Scale(const T& v, float k) { return v * k; }
};

template <>
struct TweenValueTraits<int> {
    static constexpr bool kIncremental = true;
    static int Lerp(int a, int b, float t) {
        // Rounds to nearest, with halves away from zero: 0 to 5 at t = 0.5 gives 2.5, hence 3.
        // Plain truncation would hold back the last step until the very end.
        return t == 1.0f ? b : static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
    static int Change(int from, int to) { return to - from; }
    static int Scale(int v, float k) { return static_cast<int>(std::lround(v * static_cast<double>(k))); }
};

template <>
struct TweenValueTraits<Quaternion> {
    // Makes Render leave out the per-loop offset, so Incremental loops of a rotation repeat the
    // same start and end.
    static constexpr bool kIncremental = false;
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    // Relative rotations are applied after the start rotation.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return (a * b).normalized(); }
    static Quaternion Change(const Quaternion&, const Quaternion& to) { return to; }
    static Quaternion Scale(const Quaternion& v, float) { return v; }
};

// A tween of one value reached through a getter and a setter.
template <typename T>
class Tweener : public TweenBase {
public:
    using Traits = TweenValueTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Value for eased progress t between the resolved start and end values.
    using Evaluator = std::function<T(const T& start, const T& end, float t)>;
    // Adjusts the end value once the start value is known (shortest-way rotations).
    using EndAdjuster = std::function<void(const T& start, T& end)>;

    Tweener(Getter getter, Setter setter, T endValue, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(std::move(endValue)) {
        // Zero, negative and NaN durations all become 0, since the comparison fails for each.
        duration_ = seconds > 0.0f ? seconds : 0.0;
    }

    void SetEvaluator(Evaluator evaluator) { evaluator_ = std::move(evaluator); }
    // Takes effect at the next Resolve, so set it before the tween starts.
    void SetEndAdjuster(EndAdjuster adjuster) { adjuster_ = std::move(adjuster); }

    void SetRelative(bool relative) override {
        relative_ = relative;
        // Before startup the flag is only stored, as there is no origin_ to resolve against yet.
        if (started_) Resolve();
    }

    bool SetFrom(bool relative) override {
        if (killed_) return false;
        from_ = true;
        relative_ = relative;
        if (started_) Resolve();
        // The from value shows at once, even while a delay runs.
        GotoPosition(0.0, false);
        return true;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        // The origin is read at startup, not at construction, so changes made to the property in
        // between are picked up.
        origin_ = getter_();
        Resolve();
        return true;
    }

    void Render(int loopIndex, double, double to, bool) override {
        // Checked first because the setter may reach into the target.
        if (TargetDead()) return;
        float t = static_cast<float>(to);
        // Odd loops mirror t before easing, so the ease itself plays backwards: 0.25 on loop 1 is
        // eased as 0.75.
        if (loopType_ == LoopType::Yoyo && (loopIndex % 2) != 0) t = 1.0f - t;
        const float eased = Eased(t);
        T value = evaluator_ ? evaluator_(start_, end_, eased) : Traits::Lerp(start_, end_, eased);
        if constexpr (Traits::kIncremental) {
            // Shifts the value by the full change once per finished loop: from 0 to 10, halfway
            // through loop 2, gives 5 + 10 * 2 = 25 under a linear ease.
            if (loopType_ == LoopType::Incremental && loopIndex > 0) {
                value = Traits::Add(
                    value, Traits::Scale(Traits::Change(start_, end_), static_cast<float>(loopIndex)));
            }
        }
        setter_(value);
    }

private:
    // With origin 3 and given 5 the tween runs 3 to 5, or 3 to 8 when relative; with from set, 5
    // to 3, or 8 to 3 when relative. The adjuster sees only absolute ends of tweens without from.
    void Resolve() {
        const T target = relative_ ? Traits::Add(origin_, given_) : given_;
        if (from_) {
            start_ = target;
            end_ = origin_;
        } else {
            start_ = origin_;
            end_ = target;
            if (adjuster_ && !relative_) adjuster_(start_, end_);
        }
    }

    Getter getter_;
    Setter setter_;
    T given_;
    T origin_{};
    T start_{};
    T end_{};
    bool from_ = false;
    Evaluator evaluator_;
    EndAdjuster adjuster_;
};

}  // namespace engine
