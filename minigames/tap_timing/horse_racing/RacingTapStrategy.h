#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace engine {
class AudioSource;
}

namespace MiniGame::HorseRacing {

// A tap in the horse race: judged by distance, then the ground marker pops. The running loop plays while
// the racer runs.
class RacingTapStrategy : public engine::Component, public ITapStrategy {
public:
    engine::Ref<engine::AudioSource> horseRunning;

    void TapHandler(Character& c) override;
    void NiceHit(Character&) override {}
    void EvaluateDistanceHit(Character& c) override;
    void TriggerZoneHandle(Character&, int) override {}
    void PlaySoundLoopWhilePlay() override;
    void EndSoundLoopWhilePlay() override;
    void ShowTut(bool isShow) override;
    bool TrackNeedTutorial() override;
    // No bot of the horse race is ever a master.
    int GetCurrentDifficult() override { return 0; }
};

}  // namespace MiniGame::HorseRacing
