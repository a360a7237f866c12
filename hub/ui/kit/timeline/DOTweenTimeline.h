#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class TweenAnimation;
}

namespace Dott {

// Gathers the tween components of its object (and the external ones) into one sequence: all starting
// together, or one group after another when sequential.
class DOTweenTimeline : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> externalAnimations;
    bool sequential = false;
    float tweenInterval = 0.0f;
    // The generated sequence; inactive until generated and again once killed.
    engine::SequenceHandle Sequence;

    // Generates the sequence when there is none, plays it and returns it.
    engine::SequenceHandle Play();
    void DOPlay() { Play(); }
    // Generates the sequence when there is none and restarts it, delay included.
    engine::SequenceHandle Restart();
    // Builds the sequence when there is none; false when none could be built.
    bool TryGenerateSequence();
    // True while the sequence is being built (links use it to find loops of timelines).
    bool generating() const { return generating_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Record {
        engine::TweenHandle tween;
        float delay = 0.0f;
        float duration = 0.0f;
        int loops = 1;
    };
    void TurnOffAutoPlay();
    void RestoreFrames();
    std::vector<engine::Ref<engine::Component>> frames_;
    bool generating_ = false;
};

}  // namespace Dott
