#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class Sequence;

// Owns and runs every root tween. The engine drives it through the EngineSystem hooks; tests can call
// Update(UpdateType, dt, unscaledDt) directly. The most recently created manager is the current one,
// which the Tween creation functions use.
//
// Tweens created during an update join after the pass; kills during an update only mark the tween, and
// it is removed after the pass, so callbacks may create, kill and complete tweens freely.
class TweenManager : public EngineSystem {
public:
    static constexpr int kDefaultTweenerCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 125;

    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager new tweens go to; null when there is none.
    static TweenManager* Current();
    void MakeCurrent();

    // --- frame ---
    // Runs the tweens of one update type: unscaled ones by unscaledDt, the others by dt (Fixed tweens
    // always by dt).
    void Update(UpdateType type, float dt, float unscaledDt);
    void Update(Engine& engine, float dt, float unscaledDt) override;
    void LateUpdate(Engine& engine, float dt, float unscaledDt) override;
    void FixedStep(Engine& engine, float fixedDt) override;

    // --- registration ---
    // Takes a new tween, gives it the defaults and starts it playing.
    TweenHandle Add(std::shared_ptr<TweenBase> tween);
    SequenceHandle AddSequence(std::shared_ptr<Sequence> sequence);

    // --- settings ---
    // A soft limit: going past it logs one warning and doubles it.
    void SetCapacity(int tweeners, int sequences);
    int tweenerCapacity() const { return tweenerCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }
    void SetDefaultEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f);
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }
    // The source of shake offsets; seed it for repeatable shakes.
    Random& random() { return random_; }

    // --- control by id or target (root tweens); each answers how many tweens it touched ---
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int KillTarget(const LifeToken& target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& id);
    int CompleteTarget(const Object* target);
    int CompleteAll();
    int Pause(const TweenId& id);
    int PauseTarget(const Object* target);
    int PauseAll();
    int Play(const TweenId& id);
    int PlayTarget(const Object* target);
    int PlayAll();
    int Restart(const TweenId& id);
    int RestartTarget(const Object* target);

    // --- queries ---
    bool IsTweening(const TweenId& id, bool onlyPlaying = false) const;
    bool IsTweeningTarget(const Object* target, bool onlyPlaying = false) const;
    // Root tweens and sequences alive / playing.
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;
    // Every live value tween and sequence, nested ones included (what the capacity counts).
    int liveTweeners() const { return liveTweeners_; }
    int liveSequences() const { return liveSequences_; }

private:
    template <typename Pred, typename Action>
    int ForEachRoot(Pred&& pred, Action&& action);
    void Flush();
    void Release(TweenBase& tween);
    void CheckCapacity();

    std::vector<std::shared_ptr<TweenBase>> roots_;
    std::vector<std::shared_ptr<TweenBase>> pending_;
    int updating_ = 0;
    int tweenerCapacity_ = kDefaultTweenerCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int liveTweeners_ = 0;
    int liveSequences_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
    float defaultOvershoot_ = kDefaultOvershoot;
    float defaultPeriod_ = 0.0f;
    bool defaultAutoKill_ = true;
    Random random_;
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
