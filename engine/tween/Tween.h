#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;

// Creates tweens on the current TweenManager. Every function answers an empty handle (and logs an
// error) when there is no manager. Property shortcuts for scene objects are thin wrappers over To():
//   Tween::To(obj, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, end, 0.3f)
class Tween {
public:
    using Vector3Getter = std::function<Vector3()>;
    using Vector3Setter = std::function<void(const Vector3&)>;

    // A tween of the value behind getter and setter to endValue; the value type is the getter's
    // result (float, int, Vector2, Vector3, Color, Quaternion by slerp).
    template <typename Getter, typename Setter>
    static TweenHandle To(Getter getter, Setter setter,
                          const std::decay_t<std::invoke_result_t<Getter&>>& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        auto tween =
            std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                         typename Tweener<T>::Setter(std::move(setter)), endValue, duration);
        return Register(std::move(tween), nullptr);
    }

    // The same with a target: the tween dies silently with it, and Kill/Complete by target find it.
    template <typename Getter, typename Setter>
    static TweenHandle To(const Object* target, Getter getter, Setter setter,
                          const std::decay_t<std::invoke_result_t<Getter&>>& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        auto tween =
            std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                         typename Tweener<T>::Setter(std::move(setter)), endValue, duration);
        return Register(std::move(tween), target);
    }

    // A rotation tweened through Euler angles (degrees).
    static TweenHandle Rotate(std::function<Quaternion()> getter,
                              std::function<void(const Quaternion&)> setter, Vector3 endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);

    // Springs out by `punch` and back, `vibrato` swings per second, each swing back reaching
    // `elasticity` (0..1) of the way past the start. Ends on the start value.
    static TweenHandle Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);
    // Random offsets up to `strength` per axis, `vibrato` per second, each direction turning by about
    // 180 degrees plus or minus `randomness`; drawn from the manager's Random. Ends on the start value.
    static TweenHandle Shake(Vector3Getter getter, Vector3Setter setter, float duration, Vector3 strength,
                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                             float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    // Moves to endValue in `numJumps` hops of height `jumpPower` (along y).
    static TweenHandle Jump(Vector3Getter getter, Vector3Setter setter, Vector3 endValue, float jumpPower,
                            int numJumps, float duration);
    // Moves from the current value through the waypoints at constant speed (waypoints are absolute).
    static TweenHandle Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints,
                            float duration, PathType type = PathType::Linear, int resolution = 10);

    // A float with no property behind it: onUpdate receives each value.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls back after `delay` seconds; unscaled unless ignoreTimeScale is false.
    static TweenHandle DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
    static SequenceHandle Sequence();

    // Shortcuts to the current manager.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const TweenId& id);
    static int CompleteTarget(const Object* target);

private:
    static TweenHandle Register(std::shared_ptr<TweenBase> tween, const Object* target);
};

}  // namespace engine
