#pragma once

#include <cstddef>
#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionShampoo;

enum class TypeShampoo { HAIR = 0, TOOTH = 1 };

// Foam (or insects) that comes up where the shampoo or toothbrush reaches; each target's tween end
// counts it, so the checker is full after the last tween.
class CheckItemShampoo : public engine::Component {
public:
    engine::Ref<ActionShampoo> actionShampoo;
    std::vector<engine::Ref<engine::TweenAnimation>> CreateBots;
    bool isInsect = false;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    // A target's tween is over.
    void CheckFullDone();
    void EndAction();
    // Target i goes (a comb or rinse reached it).
    void HideTarget(size_t i);
};

// Shampoo (HAIR) or a toothbrush (TOOTH) worked over foam spots.
class ActionShampoo : public ActionBase {
public:
    engine::Ref<CheckItemShampoo> checkItemShampoo;
    TypeShampoo typeShampoo = TypeShampoo::HAIR;
    int numSoundSit = 0;
    bool isCutEarring = false;

    void StartTouchMove() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

// The shampoo tool's animation event: its intro is over.
class AnimShampoo : public engine::Component {
public:
    engine::Ref<ActionShampoo> actionShampoo;
    void EndAnim();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
