#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace engine {

SequenceHandle::SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence) {}

std::shared_ptr<Sequence> SequenceHandle::LiveSequence() const {
    auto t = lock();
    if (!t || !t->IsActive()) return nullptr;
    return std::static_pointer_cast<Sequence>(t);
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (auto s = LiveSequence()) s->Append(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto s = LiveSequence()) s->Join(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atPosition, const TweenHandle& tween) {
    if (auto s = LiveSequence()) s->Insert(atPosition, tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    if (auto s = LiveSequence()) s->Prepend(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto s = LiveSequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto s = LiveSequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (auto s = LiveSequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atPosition, TweenCallback callback) {
    if (auto s = LiveSequence()) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(TweenCallback callback) {
    if (auto s = LiveSequence()) s->PrependCallback(std::move(callback));
    return *this;
}

}  // namespace engine
