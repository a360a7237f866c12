/*
 * Builds the kinds of tween the engine offers and hands them to the current TweenManager, which
 * gives back the handle. The creating functions look up the manager first and answer an empty
 * handle without one. Most then wrap getter and setter in a Tweener, and the shaped ones add an
 * evaluator that computes the value from the start, the end and t. Punch and Shake instead work
 * out a list of offsets up front, which is played on top of the start value. The kill and complete
 * calls at the end pass straight to the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {
namespace {

// Logs the missing manager under the caller's name, so callers just test for null and return an
// empty handle.
TweenManager* RequireManager(const char* what) {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Error(std::string("Tween.") + what + ": no tween manager exists");
    return m;
}

// Offsets at evenly spaced times, joined by straight lines.
Vector3 SampleEven(const std::vector<Vector3>& keys, float t) {
    // With 11 keys and t = 0.25, pos is 2.5, so the result lies halfway between keys 2 and 3. The
    // cap on i keeps i + 1 inside the list if rounding lifts pos to the last index. That cap needs
    // at least two keys; Punch and Shake pass three or more.
    if (keys.empty()) return {};
    if (t <= 0.0f) return keys.front();
    if (t >= 1.0f) return keys.back();
    const float pos = t * static_cast<float>(keys.size() - 1);
    const size_t i = std::min(static_cast<size_t>(pos), keys.size() - 2);
    return Vector3::LerpUnclamped(keys[i], keys[i + 1], pos - static_cast<float>(i));
}

// Swings for the whole duration: 10 per second over 0.5 s gives 5. The floor of 2 leaves at least
// one key between the two resting ends, so even a very short tween moves.
int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

// Plays offsets relative to the start value. The Vector3{} end value is a placeholder, since the
// evaluator ignores its end argument; where the tween finishes depends on the last key alone.
TweenHandle OffsetTween(Tween::Vector3Getter getter, Tween::Vector3Setter setter, std::vector<Vector3> keys,
                        float duration, TweenManager* manager) {
    auto tween =
        std::make_shared<Tweener<Vector3>>(std::move(getter), std::move(setter), Vector3{}, duration);
    tween->SetEvaluator([keys = std::move(keys)](const Vector3& start, const Vector3&, float t) {
        return start + SampleEven(keys, t);
    });
    return manager->Add(std::move(tween));
}

}  // namespace

// Common exit of both To() templates, hence the fixed name in the error. A null target leaves the
// tween without a life token, so no object's death ends it.
TweenHandle Tween::Register(std::shared_ptr<TweenBase> tween, const Object* target) {
    TweenManager* m = RequireManager("To");
    if (!m) return {};
    if (target) tween->SetTarget(target->lifeToken());
    return m->Add(std::move(tween));
}

TweenHandle Tween::Rotate(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          Vector3 endEuler, float duration, RotateMode mode) {
    TweenManager* m = RequireManager("Rotate");
    // Getter and setter are tested here because the lambdas below wrap them: the wrappers are
    // never empty, so an empty function inside would go unnoticed until it was called.
    if (!m || !getter || !setter) return {};
    auto tween = std::make_shared<Tweener<Vector3>>(
        [getter = std::move(getter)] { return getter().eulerAngles(); },
        [setter = std::move(setter)](const Vector3& e) { setter(Quaternion::Euler(e)); }, endEuler, duration);
    if (mode == RotateMode::Fast) {
        // Moves the end to the equivalent angle nearest the start, per axis. From 350 to 10 the
        // difference is +20, so the end becomes 370 and the value turns 20 degrees forward instead
        // of 340 back. It runs as an adjuster because the start angles are not known yet at this
        // point.
        tween->SetEndAdjuster([](const Vector3& start, Vector3& end) {
            end = {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
                   start.z + Mathf::DeltaAngle(start.z, end.z)};
        });
    }
    return m->Add(std::move(tween));
}

TweenHandle Tween::Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration,
                         int vibrato, float elasticity) {
    TweenManager* m = RequireManager("Punch");
    if (!m) return {};
    elasticity = Mathf::Clamp01(elasticity);
    const int n = SwingCount(duration, vibrato);
    std::vector<Vector3> keys(static_cast<size_t>(n) + 1);
    // Keys 0 and n are left at their default, which brings the value back to its start. Odd keys
    // swing out and even ones swing back, shrinking linearly: with n = 5 the factors are 0.8,
    // -0.6, 0.4 and -0.2, the negative ones also scaled by elasticity. An elasticity of 0
    // therefore never passes the start.
    for (int k = 1; k < n; ++k) {
        const float decay = static_cast<float>(n - k) / static_cast<float>(n);
        keys[static_cast<size_t>(k)] = (k % 2 == 1) ? punch * decay : punch * (-decay * elasticity);
    }
    return OffsetTween(std::move(getter), std::move(setter), std::move(keys), duration, m);
}

TweenHandle Tween::Shake(Vector3Getter getter, Vector3Setter setter, float duration, Vector3 strength,
                         int vibrato, float randomness, bool fadeOut) {
    TweenManager* m = RequireManager("Shake");
    if (!m) return {};
    // The random numbers are drawn now, not while playing, so the finished keys are fixed for the
    // life of the tween and further loops repeat the same shake.
    Random& rnd = m->random();
    const int n = SwingCount(duration, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> keys(static_cast<size_t>(n) + 1);
    float angle = rnd.Range(0.0f, 360.0f);
    for (int k = 1; k < n; ++k) {
        // The fade follows the same linear fall as in Punch; without it the swings keep full
        // strength up to the last key, which is still the resting one.
        const float decay = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        keys[static_cast<size_t>(k)] = Vector3{strength.x * std::cos(rad), strength.y * std::sin(rad),
                                               strength.z * rnd.Range(-1.0f, 1.0f)} *
                                       decay;
        // Half a turn plus a random deviation. With randomness 0 the x and y offsets swing back
        // and forth along one line; at 180 the next direction can be anything.
        angle += 180.0f + rnd.Range(-randomness, randomness);
    }
    return OffsetTween(std::move(getter), std::move(setter), std::move(keys), duration, m);
}

TweenHandle Tween::Shake(Vector3Getter getter, Vector3Setter setter, float duration, float strength,
                         int vibrato, float randomness, bool fadeOut) {
    return Shake(std::move(getter), std::move(setter), duration, Vector3{strength, strength, strength},
                 vibrato, randomness, fadeOut);
}

TweenHandle Tween::Jump(Vector3Getter getter, Vector3Setter setter, Vector3 endValue, float jumpPower,
                        int numJumps, float duration) {
    TweenManager* m = RequireManager("Jump");
    if (!m) return {};
    numJumps = std::max(1, numJumps);
    auto tween = std::make_shared<Tweener<Vector3>>(std::move(getter), std::move(setter), endValue, duration);
    // Adds one parabola per hop to the straight line. 4f(1 - f) is 0 at both ends of a hop and 1
    // in its middle: with 2 jumps and t = 0.25, hop is 0.5 and y rises by the full jumpPower. A t
    // at or past either end gives exactly start or end.
    tween->SetEvaluator([jumpPower, numJumps](const Vector3& start, const Vector3& end, float t) {
        Vector3 v = Vector3::LerpUnclamped(start, end, t);
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? start : end;
        const float hop = t * static_cast<float>(numJumps);
        const float f = hop - std::floor(hop);
        v.y += jumpPower * 4.0f * f * (1.0f - f);
        return v;
    });
    return m->Add(std::move(tween));
}

TweenHandle Tween::Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints,
                        float duration, PathType type, int resolution) {
    TweenManager* m = RequireManager("Path");
    if (!m) return {};
    if (waypoints.empty()) {
        Log::Warning("Tween.Path: no waypoints given; the tween does nothing");
    }
    const Vector3 last = waypoints.empty() ? Vector3{} : waypoints.back();
    // The curve starts where the value is when the tween starts; built on first use.
    struct Cache {
        bool built = false;
        Vector3 from;
        PathCurve curve;
    };
    // Shared, because the evaluator's captures are const while it runs and the curve has to be
    // written from inside it; copies of the evaluator also use the same curve.
    auto cache = std::make_shared<Cache>();
    auto tween = std::make_shared<Tweener<Vector3>>(std::move(getter), std::move(setter), last, duration);
    tween->SetEvaluator([cache, points = std::move(waypoints), type, resolution](const Vector3& start,
                                                                                 const Vector3&, float t) {
        if (points.empty()) return start;
        // Rebuilding when the start differs keeps the curve attached to the real starting point if
        // the tween begins again from elsewhere. Otherwise the curve is reused from one step to
        // the next.
        if (!cache->built || cache->from != start) {
            std::vector<Vector3> all;
            all.reserve(points.size() + 1);
            all.push_back(start);
            all.insert(all.end(), points.begin(), points.end());
            cache->curve = PathCurve(std::move(all), type, resolution);
            cache->from = start;
            cache->built = true;
        }
        return cache->curve.Evaluate(t);
    });
    return m->Add(std::move(tween));
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenManager* m = RequireManager("Float");
    if (!m) return {};
    // Getter and setter share this float, which stands in for the property: reading it returns the
    // value last written, or `from` before the first write.
    auto value = std::make_shared<float>(from);
    auto tween = std::make_shared<Tweener<float>>([value] { return *value; },
                                                  [value, onUpdate = std::move(onUpdate)](const float& v) {
                                                      *value = v;
                                                      if (onUpdate) onUpdate(v);
                                                  },
                                                  to, duration);
    return m->Add(std::move(tween));
}

TweenHandle Tween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    TweenManager* m = RequireManager("DelayedCall");
    if (!m) return {};
    // The delay is an empty sequence of that length. The callback sits on step completion, which
    // also fires when the last loop ends, so it comes once here and once per loop if the caller
    // adds loops.
    auto seq = std::make_shared<engine::Sequence>();
    seq->AppendInterval(delay);
    SequenceHandle handle = m->AddSequence(seq);
    handle.OnStepComplete(std::move(callback)).SetUpdate(UpdateType::Normal, ignoreTimeScale);
    return handle;
}

SequenceHandle Tween::Sequence() {
    TweenManager* m = RequireManager("Sequence");
    if (!m) return {};
    // The type needs its namespace, because inside Tween the plain name means this function.
    return m->AddSequence(std::make_shared<engine::Sequence>());
}

// Unlike the creating calls, this and the calls below log nothing without a manager: there is
// nothing to act on, so the count is 0.
int Tween::Kill(const TweenId& id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(id, complete) : 0;
}

int Tween::KillTarget(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

int Tween::Complete(const TweenId& id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Complete(id) : 0;
}

int Tween::CompleteTarget(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteTarget(target) : 0;
}

}  // namespace engine
