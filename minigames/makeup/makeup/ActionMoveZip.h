#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionMoveZip;

// The worms to pull out: the tongs dock on the first worm within reach (one a frame) and hide while the
// worm's own animation plays; its end hands the tongs back or, after the last worm, ends the step.
class WormZip : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> wormsSpine;  // the worms' animations ("isStart")
    std::vector<TransformRef> pointsCheck;
    std::vector<TransformRef> posMove;
    std::vector<bool> isCheckDone;
    float distanceCheck = 0.5f;
    int intCheck = 0;
    engine::Ref<ActionMoveZip> actionMoveZip;
    bool isHideEnd = true;

    void Awake() override;
    void CheckObject(float x, float y);
    void MoveZip(int worm);
    bool CheckDone() const { return intCheck == static_cast<int>(pointsCheck.size()); }
    // Every worm gone.
    void EndAction();
};

// The worm step.
class ActionMoveZip : public ActionBase {
public:
    engine::Ref<WormZip> wormZip;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void PlaySoundUhOh();
};

// On each worm: the end of its animation.
class EndAnimZip : public engine::Component {
public:
    engine::Ref<ActionMoveZip> actionMoveZip;

    void EndAnim();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
