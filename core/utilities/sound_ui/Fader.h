#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
}

namespace Tembrel::UI {

// Fades its canvas group in (then interactable and blocking) or out (then neither) over `duration`.
class Fader : public engine::Component {
public:
    float duration = 0.5f;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    void Awake() override;
    void FadeIn();
    void FadeOut();

private:
    engine::Routine FadeRoutine(float target);
    engine::RoutineHandle fading_;
};

}  // namespace Tembrel::UI
