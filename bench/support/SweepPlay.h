#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace benchsupport {

// This thread's processor time, in microseconds.
double ThreadMicros();
// One frame of kFrame seconds; answers its processor time in microseconds.
double TimedFrame(engine::Engine& e);
// The app started from its loading scene until the hub takes taps (logging left as it is).
std::unique_ptr<engine::Engine> StartAppToHub();
// Steady frames with the inputs a player gives: taps, a drag, a shake, a held press and singing. Each
// frame's processor time is appended to times.
void SteadyFrames(engine::Engine& e, int frames, std::vector<double>& times);
// Opens the minigame at this scene-list entry the way its hub tile's launch does.
void LaunchMinigame(engine::Engine& e, int level);
// Runs frames from now until the game manager has finished loading and a second more has run; each
// frame's time is appended to times (the first one with startedMicros, the time of the call that started
// the load, added: a tap runs its handler inside a frame). Answers the busiest of them.
double RunUntilSettled(engine::Engine& e, double startedMicros, std::vector<double>* times = nullptr);

}  // namespace benchsupport
