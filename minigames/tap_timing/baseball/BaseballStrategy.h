#pragma once

#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/tap_timing/core/ITapStrategy.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

class Fruit;

// A tap in baseball swings the bat: the swing judges the ball in the hitting zone, sends a scored ball back
// (onto the egg when nice, past it otherwise) and takes the incoming ball away. Taps during a swing only pop
// the ground marker.
class BaseballStrategy : public engine::Component, public ITapStrategy {
public:
    static constexpr float kSwingSeconds = 0.615f;

    bool isHitting = false;
    engine::RoutineHandle hitRoutine;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    float duration = 2.0f;
    float arcHeight = 2.0f;
    int index = 0;
    engine::Ref<Fruit> fruit;

    void TapHandler(Character& c) override;
    void NiceHit(Character&) override {}
    void EvaluateDistanceHit(Character&) override {}
    void TriggerZoneHandle(Character& c, int result) override;
    void PlaySoundLoopWhilePlay() override {}
    void EndSoundLoopWhilePlay() override {}
    void ShowTut(bool isShow) override;
    bool TrackNeedTutorial() override;
    int GetCurrentDifficult() override;

    void ThrowingBall(MiniGame::ValdekJO::PoolType fruitType, int result);

private:
    engine::Routine Swing(engine::Ref<Character> c);
    // The bat swings round and back over the swing: the stand-in for the batter's "Hit" animation.
    void SwingBat(Character& c);

    engine::SequenceHandle batSwing_;
    engine::Ref<engine::SceneObject> bat_;
    engine::Vector3 batRest_;
};

}  // namespace MiniGame::HorseRacing
