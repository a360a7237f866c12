#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace MiniGame::ValdekJO {

// A tap in pierce fruit stabs: the tap is judged by distance, then whatever fruit is in the racer's zone
// moves onto its weapon, however the stab was judged. Taps during a stab still take a touched fruit but
// do not restart the stab.
class FierceFruitStrategy : public engine::Component, public MiniGame::HorseRacing::ITapStrategy {
public:
    static constexpr float kStabSeconds = 0.32f;

    bool isPiercing = false;
    engine::RoutineHandle hitRoutine;

    void TapHandler(MiniGame::HorseRacing::Character& c) override;
    void NiceHit(MiniGame::HorseRacing::Character&) override {}
    void EvaluateDistanceHit(MiniGame::HorseRacing::Character& c) override;
    void TriggerZoneHandle(MiniGame::HorseRacing::Character&, int) override {}
    void PlaySoundLoopWhilePlay() override {}
    void EndSoundLoopWhilePlay() override {}
    void ShowTut(bool isShow) override;
    bool TrackNeedTutorial() override;
    int GetCurrentDifficult() override;

private:
    engine::Routine Stab(engine::Ref<MiniGame::HorseRacing::Character> c);
    // The weapon thrusts forward and back over the stab: the stand-in for the racer's "FruitHit".
    void Thrust(MiniGame::HorseRacing::Character& c);

    engine::SequenceHandle thrust_;
    engine::Ref<engine::SceneObject> weaponObject_;
    engine::Vector3 weaponRest_;
};

}  // namespace MiniGame::ValdekJO
