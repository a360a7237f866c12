/*
 * Builds one sequence out of the clips on its object and the external animations.
 * TryGenerateSequence turns each usable clip into a record, then places the records all at once or
 * in groups ordered by delay. Play and Restart build on demand and reuse the sequence while it is
 * active, so changed settings take effect only after it has been killed. Frames are also kept in a
 * list, which lets a rewind restore their values.
 */
#include "hub/ui/kit/timeline/DOTweenTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "hub/ui/kit/timeline/DOTweenFrame.h"
#include "hub/ui/kit/timeline/IDOTweenAnimation.h"

namespace Dott {

namespace {
// The null test matters for external references, which may be empty.
bool UsableAnimation(const engine::TweenAnimation* a) {
    return a && a->animationType != engine::TweenAnimationType::None && a->isActiveAndEnabled();
}
}  // namespace

// Clips added after the timeline are caught on the first frame, before their own first-frame step.
void DOTweenTimeline::Awake() {
    TurnOffAutoPlay();
}
void DOTweenTimeline::Start() {
    TurnOffAutoPlay();
}

// The timeline plays the tween components of its object; they must not also play by themselves.
void DOTweenTimeline::TurnOffAutoPlay() {
    for (const auto& c : gameObject()->components())
        if (auto* a = dynamic_cast<engine::TweenAnimation*>(c.get())) a->autoPlay = false;
}

void DOTweenTimeline::OnDestroy() {
    Sequence.Kill();
}

bool DOTweenTimeline::TryGenerateSequence() {
    if (Sequence.IsActive()) return true;
    if (generating_) return false;
    // Stays set until all clips are placed; link clips read it to refuse a timeline that is still
    // being built.
    generating_ = true;
    TurnOffAutoPlay();
    engine::SequenceHandle seq = engine::Tween::Sequence();
    seq.SetTarget(gameObject());
    // A rewind of the whole sequence jumps without the clips' callbacks: put the frames' values back here.
    seq.OnRewind([this] { RestoreFrames(); });
    Sequence = seq;
    frames_.clear();

    std::vector<Record> records;
    auto addAnimation = [&records](engine::TweenAnimation* a) {
        if (!UsableAnimation(a)) return;
        // TurnOffAutoPlay reaches only this object's components, so external animations are
        // switched off here.
        a->autoPlay = false;
        a->RecreateTween();
        engine::TweenHandle t = a->tween();
        if (t.IsActive()) records.push_back({t, a->delay, a->duration, a->loops});
    };
    for (const auto& c : gameObject()->components()) {
        if (auto* a = dynamic_cast<engine::TweenAnimation*>(c.get())) {
            addAnimation(a);
        } else if (auto* clip = dynamic_cast<IDOTweenAnimation*>(c.get())) {
            if (!clip->IsValid() || !clip->IsActive()) continue;
            // Asks for a fresh tween instead of one left over from an earlier build.
            engine::TweenHandle t = clip->CreateTween(true, true);
            if (!t.IsActive()) continue;
            records.push_back({t, clip->Delay(), clip->Duration(), clip->Loops()});
            if (auto* frame = dynamic_cast<DOTweenFrame*>(clip)) frames_.push_back(frame);
        }
    }
    for (const auto& ref : externalAnimations) addAnimation(ref.get());

    if (!sequential) {
        // Everything is inserted at 0, and each tween's own delay decides when it begins.
        for (const Record& r : records) seq.Insert(0.0f, r.tween);
    } else {
        // The stable sort keeps clips with equal delays in the order they were collected.
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.delay < b.delay; });
        // These are the current group's start, its longest clip so far and the delay that opened
        // it.
        float p = 0.0f, g = 0.0f, q = -1.0f;
        bool first = true;
        for (const Record& r : records) {
            // In this mode the delay only sorts and groups; left on the tween, it would add to the
            // insert position.
            r.tween.lock()->SetDelay(0.0f);
            // Delays within 0.05 of the group's first one share its start. With delays 0.5, 0.52
            // and 1, lengths 1, 2 and 1, and an interval of 0.25, the first two start at 0.5 and
            // the third at 0.5 + 2 + 0.25 = 2.75.
            if (std::fabs(r.delay - q) > 0.05f) {
                p = first ? r.delay : p + g + tweenInterval;
                first = false;
                q = r.delay;
                g = 0.0f;
            }
            seq.Insert(p, r.tween);
            g = std::max(g, r.duration * static_cast<float>(std::max(r.loops, 1)));
        }
    }
    generating_ = false;
    return Sequence.IsActive();
}

void DOTweenTimeline::RestoreFrames() {
    // Goes backwards, so that when frames opened in list order set the same property, the value
    // found by the first is put back last.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (auto* frame = dynamic_cast<DOTweenFrame*>(it->get())) frame->Restore();
}

engine::SequenceHandle DOTweenTimeline::Play() {
    TryGenerateSequence();
    Sequence.Play();
    return Sequence;
}

engine::SequenceHandle DOTweenTimeline::Restart() {
    TryGenerateSequence();
    Sequence.Restart(true);
    return Sequence;
}

}  // namespace Dott
