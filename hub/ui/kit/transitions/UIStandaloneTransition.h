#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class CanvasGroup;
class TweenAnimation;
}  // namespace engine

namespace BosKE::Collections {

enum class TriggerType { None = 0, WhenStarted = 1, WhenEnabled = 2 };

// A panel transition that opens by itself: fades a canvas group in and out and plays the panel's tween
// components forwards on open and backwards on close, with tweens that play only on open or on close.
class UIStandaloneTransition : public engine::Component {
public:
    TriggerType openTrigger = TriggerType::WhenEnabled;
    bool deactivateOnCloseComplete = true;
    bool autoFindInChildren = false;
    std::vector<engine::Ref<engine::TweenAnimation>> reversibleAnimations;
    std::vector<engine::Ref<engine::TweenAnimation>> exclusiveOnAnimations;
    std::vector<engine::Ref<engine::TweenAnimation>> exclusiveOffAnimations;
    bool useCanvasGroup = true;
    engine::Ref<engine::CanvasGroup> targetCanvasGroup;
    float openDuration = 0.25f;
    float closeDuration = 0.25f;
    float closeTimeScale = 1.25f;
    engine::SequenceHandle reversibleSequence;

    bool IsOpen() const { return isOpen_; }
    void PlayOpen(bool immediate);
    void PlayClose(bool immediate);

    void Start() override;
    void OnEnable() override;

private:
    void Setup();
    void FadeIn(float duration);
    void FadeOut(float duration);
    void FadeOutEnded();
    void OnSequenceRewound();
    int ReversibleCount() const;
    void SwitchOff();

    bool isInit = false;
    bool isClosing = false;
    bool hasStarted = false;
    bool isOpen_ = false;
    bool opening_ = false;
    int gathered_ = 0;
    int childAnimations_ = 0;
    engine::TweenHandle fade_;
};

}  // namespace BosKE::Collections
