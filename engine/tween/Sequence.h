#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

// Tweens and callbacks placed on one timeline. The sequence owns its nested tweens; their own delays
// become part of their place, their update settings and auto-kill are ignored, and endless loops inside
// a sequence count as one loop. Content can be added until the sequence first starts.
//
// Moving forwards, items are visited in time order (insertion order among equal times); backwards, in
// reverse. Callbacks fire whenever the play head crosses them during an update or Complete(), in either
// direction; jumps (Goto, Rewind, Restart) move across them silently.
class Sequence : public TweenBase {
public:
    Sequence() = default;

    bool IsSequence() const override { return true; }
    bool Abandoned() const override;

    // Each answers false (and logs) when the item cannot be added.
    bool Append(const std::shared_ptr<TweenBase>& tween);
    bool Join(const std::shared_ptr<TweenBase>& tween);
    bool Insert(float atPosition, const std::shared_ptr<TweenBase>& tween);
    bool Prepend(const std::shared_ptr<TweenBase>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float atPosition, TweenCallback callback);
    void PrependCallback(TweenCallback callback);

    bool IsLocked() const { return started_; }
    // The nested tweens, for counting and for the manager.
    template <typename F>
    void ForEachChild(F&& f) const {
        for (const Item& item : items_) {
            if (item.tween) f(*item.tween);
        }
    }

protected:
    bool Startup() override;
    void Render(int loopIndex, double from, double to, bool fireCallbacks) override;
    void KillChildren() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenBase> tween;  // or a callback
        TweenCallback callback;
        bool reached = false;  // zero-length items: the play head is past them
    };

    bool Accept(const std::shared_ptr<TweenBase>& tween, const char* operation);
    // Counts the tweens of this sequence and of the sequences in it that have a target, and those of them
    // whose target lives.
    void CountTargets(int& targeted, int& alive) const;
    void Place(double at, const std::shared_ptr<TweenBase>& tween);
    void PlaceCallback(double at, TweenCallback callback);
    void MoveTo(double time, bool forward, bool fireCallbacks);
    void MoveItem(Item& item, double time, bool forward, bool fireCallbacks);

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double time_ = 0.0;  // the timeline time the children currently show
};

}  // namespace engine
