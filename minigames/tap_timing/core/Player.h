#pragma once

#include "engine/routine/Routine.h"
#include "minigames/tap_timing/core/AnimalRider.h"
#include "minigames/tap_timing/core/Character.h"

namespace MiniGame::HorseRacing {

// The racer driven by the pointer: runs while the game plays, a new press or touch is one tap. On the
// tutorial level taps count only once the tutorial panel has opened at the first nice moment.
class Player : public Character {
public:
    bool isShowTutorial = true;
    bool evaluateByTime = false;
    AnimalRider defauldAnimal = AnimalRider::Chicken;

    void Start() override;
    void UpdateInPlaying();
    void EvaluateDistance() override;

protected:
    void ContactEntered(engine::Collider3D* other) override;

private:
    engine::Routine WaitForNiceTiming();
    engine::Routine WaitForNiceByTime();
};

}  // namespace MiniGame::HorseRacing
