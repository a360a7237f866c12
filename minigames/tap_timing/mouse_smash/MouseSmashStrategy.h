#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace engine {
class Transform;
}

namespace MiniGame::HorseRacing {

// A tap in mouse smash swings the hammer; the smash is judged by time 0.3 s after the tap, when the hammer
// comes down, and any scored smash flattens the mouse. Taps during the 1.1 s of a swing only pop the marker.
class MouseSmashStrategy : public engine::Component, public ITapStrategy {
public:
    bool isSmash = false;
    engine::RoutineHandle smashRoutine;
    engine::Ref<engine::SceneObject> hammer;  // tilted down by a swing

    static constexpr float kJudgeAfter = 0.3f;
    static constexpr float kRecover = 0.8f;
    // The nice window of the time judgement, from the mouse's rise to the hammer's landing, and the grace
    // given at its edges.
    static constexpr double kNiceStart = 0.4;
    static constexpr double kNiceEnd = 0.7;
    static constexpr double kJudgeTolerance = 0.001;

    void TapHandler(Character& c) override;
    void NiceHit(Character&) override {}
    void EvaluateDistanceHit(Character&) override {}
    void EvaluateHit(Character& c);
    void TriggerZoneHandle(Character& c, int result) override;
    void PlaySoundLoopWhilePlay() override {}
    void EndSoundLoopWhilePlay() override {}
    void TrackTargetToTut() {}
    void ShowTut(bool isShow) override;
    bool TrackNeedTutorial() override;
    int GetCurrentDifficult() override;

private:
    engine::Routine Smash(Character& c);
};

}  // namespace MiniGame::HorseRacing
