/*
 * Keeps the list of root tweens, advances them once per update type and applies bulk actions by
 * id, target or to all. New tweens enter through Add, which goes to pending_ while a pass runs and
 * straight to roots_ otherwise. Kills only set a flag on the tween, and Flush later drops flagged
 * tweens, lets go of those that have moved into a sequence and merges pending_. The updating_
 * counter ties this together: while it is above zero neither list entry may be removed, so Flush
 * waits for the outermost pass to end.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
namespace {

TweenManager* g_currentTweens = nullptr;

}  // namespace

// Remembers the manager that was current, so nested lifetimes unwind: with A built before B,
// destroying B makes A current again.
TweenManager::TweenManager() : previous_(g_currentTweens) {
    g_currentTweens = this;
}

TweenManager::~TweenManager() {
    // A manager that is not the current one leaves the global alone, so it does not take the place
    // from a newer one.
    if (g_currentTweens == this) g_currentTweens = previous_;
}

TweenManager* TweenManager::Current() {
    return g_currentTweens;
}

void TweenManager::MakeCurrent() {
    g_currentTweens = this;
}

void TweenManager::Update(UpdateType type, float dt, float unscaledDt) {
    ++updating_;
    // Callbacks run inside this loop, but roots_ neither grows nor shrinks until Flush, so the
    // index and the raw pointer stay valid.
    const size_t count = roots_.size();  // tweens added during the pass wait in pending_
    for (size_t i = 0; i < count; ++i) {
        TweenBase* t = roots_[i].get();
        // The flags are tested at each tween's turn, not up front, because a callback earlier in
        // the same pass may have killed it or put it into a sequence.
        if (t->killed_ || t->nested_ || t->updateType != type) continue;
        // With dt 0.01, unscaledDt 0.02 and a timeScale of 2, an unscaled tween advances by 0.04
        // and a scaled one by 0.02. In the Fixed pass the unscaled flag has no effect.
        const double delta = (type != UpdateType::Fixed && t->unscaled) ? unscaledDt : dt;
        t->Advance(delta * t->timeScale);
    }
    --updating_;
    // An Update called from a callback leaves the counter at 1 or more here, so only the outermost
    // call cleans up the list it was iterating.
    if (updating_ == 0) Flush();
}

void TweenManager::Update(Engine&, float dt, float unscaledDt) {
    Update(UpdateType::Normal, dt, unscaledDt);
}

void TweenManager::LateUpdate(Engine&, float dt, float unscaledDt) {
    Update(UpdateType::Late, dt, unscaledDt);
}

void TweenManager::FixedStep(Engine&, float fixedDt) {
    Update(UpdateType::Fixed, fixedDt, fixedDt);
}

// Takes back the counts that Add made. Nested tweens were counted when they were added and stay
// counted inside their sequence, so the release walks down: a sequence holding two value tweens
// lowers liveSequences_ by 1 and liveTweeners_ by 2.
void TweenManager::Release(TweenBase& tween) {
    if (tween.IsSequence()) {
        --liveSequences_;
        static_cast<Sequence&>(tween).ForEachChild([this](TweenBase& child) { Release(child); });
    } else {
        --liveTweeners_;
    }
}

void TweenManager::Flush() {
    // A killed tween gives back its counts, while a nested one only leaves the root list, since it
    // lives on in its sequence and is released with it.
    auto keep = [this](const std::shared_ptr<TweenBase>& t) {
        if (t->killed_) {
            Release(*t);
            return false;
        }
        return !t->nested_;
    };
    // Compacts in place and keeps the update order: from A, killed B and C, the slots become A and
    // C, and resize cuts off the rest.
    size_t out = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (keep(roots_[i])) roots_[out++] = std::move(roots_[i]);
    }
    roots_.resize(out);
    if (!pending_.empty()) {
        std::vector<std::shared_ptr<TweenBase>> added;
        // The swap empties pending_ before the walk, so the loop works on a list that nothing else
        // can reach.
        added.swap(pending_);
        for (auto& t : added) {
            if (keep(t)) roots_.push_back(std::move(t));
        }
    }
}

// Raises the limit to at least the live count, so one warning covers the jump: at 200, the 201st
// tween gives 400, while a limit of 50 with 130 alive goes to 130, not 100.
void TweenManager::CheckCapacity() {
    if (liveTweeners_ > tweenerCapacity_) {
        const int grown = std::max(tweenerCapacity_ * 2, liveTweeners_);
        Log::Warning("TweenManager: more than " + std::to_string(tweenerCapacity_) +
                     " tweens are alive; capacity raised to " + std::to_string(grown));
        tweenerCapacity_ = grown;
    }
    if (liveSequences_ > sequenceCapacity_) {
        const int grown = std::max(sequenceCapacity_ * 2, liveSequences_);
        Log::Warning("TweenManager: more than " + std::to_string(sequenceCapacity_) +
                     " sequences are alive; capacity raised to " + std::to_string(grown));
        sequenceCapacity_ = grown;
    }
}

TweenHandle TweenManager::Add(std::shared_ptr<TweenBase> tween) {
    if (!tween) return {};
    // The defaults overwrite any ease and auto-kill set before Add. Settings chained on the
    // returned handle come later and therefore win.
    tween->SetEase(defaultEase_, defaultOvershoot_, defaultPeriod_);
    tween->autoKill = defaultAutoKill_;
    if (tween->IsSequence()) {
        ++liveSequences_;
    } else {
        ++liveTweeners_;
    }
    CheckCapacity();
    // The handle has to be made before the pointer is moved into a list, as tween is null
    // afterwards.
    TweenHandle handle(tween);
    if (updating_ > 0) {
        pending_.push_back(std::move(tween));
    } else {
        roots_.push_back(std::move(tween));
    }
    return handle;
}

SequenceHandle TweenManager::AddSequence(std::shared_ptr<Sequence> sequence) {
    // Passes a copy of the pointer, because the original is still needed for the typed handle. The
    // plain handle from Add is not used.
    Add(sequence);
    return SequenceHandle(sequence);
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    // Both limits are at least 1, whatever is passed. The check at the end can raise a limit again
    // at once, with its warning, if more tweens are already alive.
    tweenerCapacity_ = std::max(1, tweeners);
    sequenceCapacity_ = std::max(1, sequences);
    roots_.reserve(static_cast<size_t>(tweenerCapacity_ + sequenceCapacity_));
    CheckCapacity();
}

void TweenManager::SetDefaultEase(Ease ease, float overshoot, float period) {
    defaultEase_ = ease;
    defaultOvershoot_ = overshoot;
    defaultPeriod_ = period;
}

// Runs an action on the live root tweens that match, including those still in pending_, and
// returns the number matched before the first action ran. The shared pointers in hits keep a tween
// valid even if a callback triggers a Flush that drops it. A tween that an earlier action killed
// still gets its own action and is still counted.
template <typename Pred, typename Action>
int TweenManager::ForEachRoot(Pred&& pred, Action&& action) {
    // Collect first: the actions run callbacks, which may add tweens.
    std::vector<std::shared_ptr<TweenBase>> hits;
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& t : *list) {
            if (!t->killed_ && !t->nested_ && pred(*t)) hits.push_back(t);
        }
    }
    for (auto& t : hits) action(*t);
    if (updating_ == 0) Flush();
    return static_cast<int>(hits.size());
}

namespace {

// Two empty ids compare equal, so without the first test an empty id would match every tween that
// was never given one. The variant also compares the type: the int 1 does not match the text "1".
bool HasId(const TweenBase& t, const TweenId& id) {
    return !std::holds_alternative<std::monostate>(id) && t.id == id;
}

LifeToken KeyOf(const Object* target) {
    return target ? target->lifeToken() : LifeToken();
}

}  // namespace

int TweenManager::Kill(const TweenId& id, bool complete) {
    return ForEachRoot([&](const TweenBase& t) { return HasId(t, id); },
                       [&](TweenBase& t) { t.Kill(complete); });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    return KillTarget(KeyOf(target), complete);
}

int TweenManager::KillTarget(const LifeToken& target, bool complete) {
    // KeyOf turns null into a default token, which is also what tweens without a target carry.
    // This early return keeps a null target from selecting them.
    if (!target) return 0;
    return ForEachRoot([&](const TweenBase& t) { return t.targetKey() == target; },
                       [&](TweenBase& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachRoot([](const TweenBase&) { return true; }, [&](TweenBase& t) { t.Kill(complete); });
}

int TweenManager::Complete(const TweenId& id) {
    return ForEachRoot([&](const TweenBase& t) { return HasId(t, id); }, [](TweenBase& t) { t.Complete(); });
}

int TweenManager::CompleteTarget(const Object* target) {
    const LifeToken key = KeyOf(target);
    if (!key) return 0;
    return ForEachRoot([&](const TweenBase& t) { return t.targetKey() == key; },
                       [](TweenBase& t) { t.Complete(); });
}

int TweenManager::CompleteAll() {
    return ForEachRoot([](const TweenBase&) { return true; }, [](TweenBase& t) { t.Complete(); });
}

int TweenManager::Pause(const TweenId& id) {
    return ForEachRoot([&](const TweenBase& t) { return HasId(t, id); }, [](TweenBase& t) { t.Pause(); });
}

int TweenManager::PauseTarget(const Object* target) {
    const LifeToken key = KeyOf(target);
    if (!key) return 0;
    return ForEachRoot([&](const TweenBase& t) { return t.targetKey() == key; },
                       [](TweenBase& t) { t.Pause(); });
}

int TweenManager::PauseAll() {
    return ForEachRoot([](const TweenBase&) { return true; }, [](TweenBase& t) { t.Pause(); });
}

int TweenManager::Play(const TweenId& id) {
    return ForEachRoot([&](const TweenBase& t) { return HasId(t, id); }, [](TweenBase& t) { t.Play(); });
}

int TweenManager::PlayTarget(const Object* target) {
    const LifeToken key = KeyOf(target);
    if (!key) return 0;
    return ForEachRoot([&](const TweenBase& t) { return t.targetKey() == key; },
                       [](TweenBase& t) { t.Play(); });
}

int TweenManager::PlayAll() {
    return ForEachRoot([](const TweenBase&) { return true; }, [](TweenBase& t) { t.Play(); });
}

int TweenManager::Restart(const TweenId& id) {
    return ForEachRoot([&](const TweenBase& t) { return HasId(t, id); },
                       [](TweenBase& t) { t.Restart(true); });
}

int TweenManager::RestartTarget(const Object* target) {
    const LifeToken key = KeyOf(target);
    if (!key) return 0;
    return ForEachRoot([&](const TweenBase& t) { return t.targetKey() == key; },
                       [](TweenBase& t) { t.Restart(true); });
}

// Looks in pending_ too, so a tween created by a callback is found within the same pass. It stops
// at the first match.
bool TweenManager::IsTweening(const TweenId& id, bool onlyPlaying) const {
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& t : *list) {
            if (!t->killed_ && !t->nested_ && HasId(*t, id) && (!onlyPlaying || t->IsPlaying())) return true;
        }
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const Object* target, bool onlyPlaying) const {
    const LifeToken key = KeyOf(target);
    if (!key) return false;
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& t : *list) {
            if (!t->killed_ && !t->nested_ && t->targetKey() == key && (!onlyPlaying || t->IsPlaying())) {
                return true;
            }
        }
    }
    return false;
}

// Counted afresh on each call, unlike liveTweeners_ and liveSequences_. A sequence with three
// value tweens counts as 1 here but as 4 in those two together, and a killed tween drops out here
// before Flush releases it.
int TweenManager::TotalActiveTweens() const {
    int n = 0;
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& t : *list) n += (!t->killed_ && !t->nested_) ? 1 : 0;
    }
    return n;
}

int TweenManager::TotalPlayingTweens() const {
    int n = 0;
    for (const auto* list : {&roots_, &pending_}) {
        for (const auto& t : *list) n += (!t->killed_ && !t->nested_ && t->IsPlaying()) ? 1 : 0;
    }
    return n;
}

}  // namespace engine
