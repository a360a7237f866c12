#pragma once

#include "engine/scene/Component.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace MiniGame::HorseRacing {

// A tap in beat jumping: judged by distance on a jump ring, then the racer jumps and its marker pops.
class JumpingRacingTap : public engine::Component, public ITapStrategy {
public:
    void TapHandler(Character& c) override;
    void NiceHit(Character&) override {}
    void EvaluateDistanceHit(Character& c) override;
    void TriggerZoneHandle(Character&, int) override {}
    void PlaySoundLoopWhilePlay() override {}
    void EndSoundLoopWhilePlay() override {}
    void ShowTut(bool isShow) override;
    bool TrackNeedTutorial() override;
    int GetCurrentDifficult() override;
};

}  // namespace MiniGame::HorseRacing
