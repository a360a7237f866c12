#pragma once

#include <functional>

namespace engine {
class Transform;
}

namespace TobiRK::Minigame::MakeUpASMR {

class SoundManager;
class UIControllerMakeUp;
class LevelController;

// Small shared helpers of the make-up steps.
namespace Kit {

SoundManager* Sound();
UIControllerMakeUp* Ui();
LevelController* Level();
// The device vibration, when the player has it on.
void Vibrate(int milliseconds);
// The loop channel stops.
void StopLoop();
// The tool slides to x = 12 (its y, z = 0) in 1 s after 0.5 s, then runs done.
void SlideOut(engine::Transform* tool, std::function<void()> done);
// The compliment popup with a random picture.
void Compliment();

}  // namespace Kit

}  // namespace TobiRK::Minigame::MakeUpASMR
