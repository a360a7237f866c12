/*
 * Keeps no state of its own: taps and distance judging go to the character, while tutorial and
 * level questions go to the running TapTimingManager.
 */
#include "minigames/tap_timing/beat_jumping/JumpingRacingTap.h"

#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing {

void JumpingRacingTap::TapHandler(Character& c) {
    c.Jumping();
    c.PopCircleBelow();
}

void JumpingRacingTap::EvaluateDistanceHit(Character& c) {
    c.EvaluateByDistance();
}

void JumpingRacingTap::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

bool JumpingRacingTap::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    // Without a manager, no tutorial is asked for.
    return m && m->CheckNeedTut();
}

int JumpingRacingTap::GetCurrentDifficult() {
    TapTimingManager* m = TapTimingManager::Instance();
    // Falls back to level 0, the tutorial level.
    return m ? m->LevelNow() : 0;
}

}  // namespace MiniGame::HorseRacing
