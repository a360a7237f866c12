#pragma once

namespace MiniGame::HorseRacing {

class Character;

// What a tap means in one game: each game puts one strategy on every racer.
class ITapStrategy {
public:
    virtual ~ITapStrategy() = default;
    // The action of the tap (jump, swing, pop the ground marker); also run after a miss.
    virtual void TapHandler(Character& c) = 0;
    virtual void NiceHit(Character& c) = 0;
    // Runs the judgement when the game judges at the tap itself.
    virtual void EvaluateDistanceHit(Character& c) = 0;
    // A scored tap: 0 nice, 1 early, 2 late.
    virtual void TriggerZoneHandle(Character& c, int result) = 0;
    virtual void PlaySoundLoopWhilePlay() = 0;
    virtual void EndSoundLoopWhilePlay() = 0;
    virtual void ShowTut(bool show) = 0;
    virtual bool TrackNeedTutorial() = 0;
    virtual int GetCurrentDifficult() = 0;
};

}  // namespace MiniGame::HorseRacing
