#pragma once

#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

// What callers keep of a tween. Safe after the tween is gone: it then answers IsActive() false, zero
// for the numbers, and ignores every call. Settings chain: handle.SetEase(Ease::OutBack).SetDelay(0.2f).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenBase>& tween) : ref_(tween) {}

    // --- state ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Time played, delay excluded; with includeLoops false only within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length without delay; with includeLoops the whole length (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float TimeScale() const;

    // --- settings ---
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    TweenHandle& SetEase(EaseFunction curve);
    // -1 loops forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetId(int id);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& SetTarget(LifeToken token);
    TweenHandle& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Plays from the given value to the current one (value tweens only); the from value shows at once.
    TweenHandle& From(bool relative = false);
    TweenHandle& SetTimeScale(float scale);

    TweenHandle& OnStart(TweenCallback callback);
    TweenHandle& OnPlay(TweenCallback callback);
    TweenHandle& OnPause(TweenCallback callback);
    TweenHandle& OnUpdate(TweenCallback callback);
    TweenHandle& OnStepComplete(TweenCallback callback);
    TweenHandle& OnComplete(TweenCallback callback);
    TweenHandle& OnRewind(TweenCallback callback);
    TweenHandle& OnKill(TweenCallback callback);

    // --- controls ---
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start, paused; fires OnRewind when it moved.
    void Rewind(bool includeDelay = true);
    // Plays backwards to the start from where it shows now, skipping finished loops.
    void SmoothRewind();
    void Restart(bool includeDelay = true);
    void Complete();
    void Kill(bool complete = false);
    // Jumps to a time (loops included, delay skipped) without callbacks; pauses unless andPlay.
    void Goto(float position, bool andPlay = false);

    // The tween itself while it lives (null afterwards); for the engine's own use.
    std::shared_ptr<TweenBase> lock() const;
    bool operator==(const TweenHandle& other) const { return lock() == other.lock(); }

private:
    std::shared_ptr<TweenBase> Live() const;
    std::weak_ptr<TweenBase> ref_;
};

}  // namespace engine
