#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}  // namespace engine
class MissionCount;
class SoundAll;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::TapCorrect {

class NailWood;

// What the tap-correct games that sweep one tool over a plank share (the hammer, the needle and the
// drill): the tool's point sweeps from side to side, a press stops it, and a stop over the mark counts.
// Free play works plank after plank and counts them; a challenge is one plank against the countdown, its
// mark shown until the first challenge win. Leaving free play logs its win.
class TapSweepManager : public engine::Component {
public:
    engine::Ref<ChallengeGame> game;
    engine::Ref<NailWood> nailWoodNow;
    engine::Ref<NailWood> nailWoodNew;
    std::function<NailWood*(engine::SceneObject* parent)> buildNailWood;  // a fresh plank from the template
    engine::Ref<engine::SceneObject> pointDrill;                          // the tool, riding on pointMoveUp
    engine::Ref<engine::SceneObject> pointCheck;
    engine::Ref<engine::SceneObject> pointMoveUp;  // the tool's resting point: it sweeps
    engine::Ref<engine::SceneObject> objFakeSelect;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<SoundAll> soundAll;
    engine::TweenHandle doMoveLoop;
    float sweepHalfWidth = 5.0f;  // the sweep runs from -x to x, local
    float sweepSeconds = 1.6f;    // one way
    bool isStopGame = false;
    bool isGameDone = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The countdown ran out.
    virtual void TimeUp() = 0;
    // The player stopped the sweep.
    virtual void Tap() = 0;
    // Whether the sweeping point stopped within `tolerance` of the mark.
    bool OnMark(float tolerance) const;
    // The plank slides away by `offset`; a fresh one, its mark hidden, slides in by `offset` from `spawn`
    // and becomes the plank now; then `arrived` runs.
    void ChangePiece(engine::Vector3 offset, engine::Vector3 spawn, std::function<void()> arrived);

    bool freePlay_ = false;
};

}  // namespace Challenge::TapCorrect
