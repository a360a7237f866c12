#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "hub/ui/kit/transitions/TransitionEventEntry.h"

namespace engine {
class CanvasGroup;
class TweenAnimation;
}  // namespace engine

namespace BosKE::Collections {

// Opens and closes a panel for its callers: fades its canvas group and plays the panel's tween
// components forwards on open and backwards on close, on unscaled time.
class UICanvasGroupTransition : public engine::Component {
public:
    float fadeDuration = 0.3f;
    engine::Ease fadeEase = engine::Ease::InOutQuad;
    std::vector<engine::Ref<engine::TweenAnimation>> reversibleAnimations;
    std::vector<TransitionEventEntry> transitionEvents;
    std::vector<TransitionEventEntry>& TransitionEvents() { return transitionEvents; }
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::SequenceHandle reversibleSequence;
    engine::TweenHandle fadeTween;

    void Open(std::function<void()> onComplete = {});
    void Close(std::function<void()> onComplete = {});

    void Awake() override;

private:
    void Setup();
    float SequenceLength() const;
    bool isInit = false;
};

}  // namespace BosKE::Collections
