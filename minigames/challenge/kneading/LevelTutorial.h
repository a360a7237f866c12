#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/challenge/kneading/LevelController.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Kneading {

// The first tray with its two hint hands: hand1 shows how to drag a shape until the first drag; hand2 shows
// how to pop, once ever (the "TutPan" key), until the first pop.
class LevelTutorial : public LevelController {
public:
    static constexpr const char* kTutKey = "TutPan";
    static constexpr float kHintDelay = 1.0f;

    engine::Ref<engine::SceneObject> hand1;
    engine::Ref<engine::SceneObject> hand2;
    bool isCompleteTut1 = false;

    void Init() override;
    void OpenTutHand() override;
    void OffTutHand() override;
    void OffTutHand1() override;
    // Brings the drag hint back a second later unless a shape has been dragged.
    void EventTut1();

private:
    engine::Routine ShowHand1Later();
};

}  // namespace Challenge::Kneading
