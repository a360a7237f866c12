/*
 * Links a racer's tap strategy to the character and to the current game manager. Tap and distance
 * calls go straight back to the Character passed in, while tutorial calls go to the manager and do
 * nothing without one.
 */
#include "minigames/tap_timing/horse_racing/RacingTapStrategy.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing {

void RacingTapStrategy::TapHandler(Character& c) {
    c.PopCircleBelow();
}

void RacingTapStrategy::EvaluateDistanceHit(Character& c) {
    c.EvaluateByDistance();
}

void RacingTapStrategy::PlaySoundLoopWhilePlay() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // With no data manager the sound counts as on; otherwise the player's setting decides.
    if (horseRunning && (!data || data->GetSoundSetting())) horseRunning->Play();
}

void RacingTapStrategy::EndSoundLoopWhilePlay() {
    if (horseRunning) horseRunning->Stop();
}

void RacingTapStrategy::ShowTut(bool isShow) {
    if (TapTimingManager* m = TapTimingManager::Instance()) m->ShowTut(isShow);
}

// Answers false when there is no manager to ask.
bool RacingTapStrategy::TrackNeedTutorial() {
    TapTimingManager* m = TapTimingManager::Instance();
    return m && m->CheckNeedTut();
}

}  // namespace MiniGame::HorseRacing
