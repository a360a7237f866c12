#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace OnetPuzzleClassic::SamoLD {

class GameManager;
class Timer;

// The level-won screen: its next-level button waits a second after the screen opens. No flow of the
// endless mode opens it.
class WinScreen : public engine::Component {
public:
    static constexpr float kNextButtonDelay = 1.0f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<Timer> timer;
    engine::Ref<engine::Button> nextLevelButton;

    void Awake() override;
    void OnEnable() override;
    // Only while the next-level button can be pressed: the board shuffles in and the screen hides.
    void NextLevel();
    engine::Routine EnableNextButtonAfterDelay(float delay);
};

}  // namespace OnetPuzzleClassic::SamoLD
