#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool Sequence::Accept(const std::shared_ptr<TweenBase>& tween, const char* operation) {
    if (started_) {
        Log::Warning(std::string("Sequence.") + operation + ": the sequence has already started");
        return false;
    }
    if (!tween || !tween->IsActive()) {
        Log::Warning(std::string("Sequence.") + operation + ": the tween is missing or was killed");
        return false;
    }
    if (tween.get() == this || tween->nested_) {
        Log::Warning(std::string("Sequence.") + operation + ": the tween already belongs to a sequence");
        return false;
    }
    if (tween->loops_ < 0) {
        Log::Warning(std::string("Sequence.") + operation + ": endless loops inside a sequence count as one");
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::Place(double at, const std::shared_ptr<TweenBase>& tween) {
    tween->nested_ = true;
    tween->playing_ = true;
    Item item;
    item.start = at + tween->delay_;
    item.length = tween->FullDuration();
    tween->delay_ = 0.0f;
    tween->delayElapsed_ = 0.0;
    tween->delayDone_ = true;
    item.tween = tween;
    lastStart_ = at;
    duration_ = std::max(duration_, item.start + item.length);
    items_.push_back(std::move(item));
}

bool Sequence::Append(const std::shared_ptr<TweenBase>& tween) {
    if (!Accept(tween, "Append")) return false;
    Place(duration_, tween);
    return true;
}

bool Sequence::Join(const std::shared_ptr<TweenBase>& tween) {
    if (!Accept(tween, "Join")) return false;
    Place(lastStart_, tween);
    return true;
}

bool Sequence::Insert(float atPosition, const std::shared_ptr<TweenBase>& tween) {
    if (!Accept(tween, "Insert")) return false;
    Place(std::max(0.0f, atPosition), tween);
    return true;
}

bool Sequence::Prepend(const std::shared_ptr<TweenBase>& tween) {
    if (!Accept(tween, "Prepend")) return false;
    const double shift = static_cast<double>(tween->delay_) + tween->FullDuration();
    for (Item& item : items_) item.start += shift;
    duration_ += shift;
    Place(0.0, tween);
    return true;
}

void Sequence::AppendInterval(float seconds) {
    if (started_) {
        Log::Warning("Sequence.AppendInterval: the sequence has already started");
        return;
    }
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
}

void Sequence::PrependInterval(float seconds) {
    if (started_) {
        Log::Warning("Sequence.PrependInterval: the sequence has already started");
        return;
    }
    seconds = std::max(0.0f, seconds);
    for (Item& item : items_) item.start += seconds;
    duration_ += seconds;
    lastStart_ = 0.0;
}

void Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    PlaceCallback(std::max(0.0f, atPosition), std::move(callback));
}

void Sequence::PlaceCallback(double at, TweenCallback callback) {
    if (started_) {
        Log::Warning("Sequence: callbacks cannot be added once the sequence has started");
        return;
    }
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    duration_ = std::max(duration_, item.start);
    lastStart_ = item.start;
    items_.push_back(std::move(item));
}

void Sequence::AppendCallback(TweenCallback callback) {
    PlaceCallback(duration_, std::move(callback));
}

void Sequence::PrependCallback(TweenCallback callback) {
    if (started_) {
        Log::Warning("Sequence.PrependCallback: the sequence has already started");
        return;
    }
    Item item;
    item.callback = std::move(callback);
    items_.insert(items_.begin(), std::move(item));
    lastStart_ = 0.0;
}

void Sequence::KillChildren() {
    for (Item& item : items_) {
        if (item.tween) item.tween->KillSilently();
    }
}

bool Sequence::Startup() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    return true;
}

void Sequence::Render(int loopIndex, double from, double to, bool fireCallbacks) {
    const bool mirrored = loopType_ == LoopType::Yoyo && (loopIndex % 2) != 0;
    const double d = duration_;
    double a = (mirrored ? 1.0 - from : from) * d;
    double b = (mirrored ? 1.0 - to : to) * d;
    bool forward = mirrored ? to <= from : to >= from;
    // A new loop begins somewhere else than where the children are: jump there first.
    if (a != time_) {
        MoveTo(a, a > time_, false);
        if (killed_) return;
    }
    MoveTo(b, forward, fireCallbacks);
}

void Sequence::MoveTo(double time, bool forward, bool fireCallbacks) {
    time_ = time;
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i) {
            MoveItem(items_[i], time, true, fireCallbacks);
            if (killed_) return;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            MoveItem(items_[i], time, false, fireCallbacks);
            if (killed_) return;
        }
    }
}

void Sequence::MoveItem(Item& item, double time, bool forward, bool fireCallbacks) {
    if (item.length <= 0.0) {
        const bool reach = forward ? time >= item.start : time > item.start;
        if (reach == item.reached) return;
        item.reached = reach;
        if (item.callback) {
            if (fireCallbacks) item.callback();
            return;
        }
        TweenBase& t = *item.tween;
        if (t.TargetDead()) return;
        t.GotoPosition(reach ? 1.0 : 0.0, fireCallbacks);
        return;
    }
    TweenBase& t = *item.tween;
    if (t.killed_ || t.TargetDead()) return;
    // Compare with the same sum the sequence length was built from, so the end is reached exactly.
    const bool atEnd = time >= item.start + item.length;
    const double local = atEnd ? item.length : std::clamp(time - item.start, 0.0, item.length);
    if (!t.started_) {
        if (local <= 0.0) return;  // not reached yet
    } else if (local == t.position_ && atEnd == t.complete_) {
        return;
    }
    t.GotoPosition(local, fireCallbacks);
}

bool Sequence::Abandoned() const {
    if (target_) return TargetDead();
    // One that plays on to its end is left to finish; one that waits or loops for ever would stay.
    if (playing_ && loops_ >= 0) return false;
    int targeted = 0, alive = 0;
    CountTargets(targeted, alive);
    return targeted > 0 && alive == 0;
}

void Sequence::CountTargets(int& targeted, int& alive) const {
    for (const Item& item : items_) {
        const TweenBase* t = item.tween.get();
        if (!t) continue;
        if (t->target_) {
            ++targeted;
            if (!t->TargetDead()) ++alive;
        } else if (t->IsSequence()) {
            static_cast<const Sequence*>(t)->CountTargets(targeted, alive);
        }
    }
}

}  // namespace engine
