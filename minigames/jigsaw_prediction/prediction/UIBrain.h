#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIGameWin;

namespace Minigame::Prediction {

class UIPoint;
class UIPrediction;

// The prediction scene's screens: the value display, the in-level overlay and the win screen.
class UIBrain : public engine::Component {
public:
    static UIBrain* Instance() { return instance_.get(); }

    engine::Ref<UIPoint> uiPoint;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UIPrediction> uiPrediction;
    UIPoint* UiPoint() const { return uiPoint.get(); }
    UIGameWin* UIGameWinScreen() const { return uIGameWin.get(); }
    UIPrediction* UiPrediction() const { return uiPrediction.get(); }

    void Awake() override { instance_ = this; }
    void OnDestroy() override;

    // The reveal's end: confetti (when asked), the overlay hides, and 1.5 s later the win screen with the
    // win event. A toy runs it on itself, so that leaving the level cancels it.
    static engine::Routine ShowPanelWin(bool isEmoji);

private:
    static inline engine::Ref<UIBrain> instance_;
};

}  // namespace Minigame::Prediction
