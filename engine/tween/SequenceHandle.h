#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;

// A handle to a sequence: a TweenHandle plus the building calls. Tweens added to a sequence become its
// own; their handles stay valid for reading but controls on them are ignored with a warning.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence);

    SequenceHandle& Append(const TweenHandle& tween);
    // At the start of the item added last.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atPosition, const TweenHandle& tween);
    // At the start, moving everything else later by the tween's length.
    SequenceHandle& Prepend(const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float atPosition, TweenCallback callback);
    SequenceHandle& PrependCallback(TweenCallback callback);

private:
    std::shared_ptr<Sequence> LiveSequence() const;
};

}  // namespace engine
