#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class CheckItemShampoo;

// Targets that play their tween when the tool reaches them (bristles combed, insects sprayed); each
// tween's end counts it, so the checker is full after the last tween. A linked shampoo checker's target
// of the same index (its foam) goes when the target is reached.
class CheckBrushHair : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> CreateBots;
    engine::Ref<CheckItemShampoo> checkItemShampoo;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    // A target's tween is over.
    void CheckFullDone();
    void EndAction();
};

// A comb over bristles (and, as `ActionBugspray`, a spray over insects) with its loop while held.
class ActionBrushHair : public ActionBase {
public:
    engine::Ref<CheckBrushHair> checkBrushHair;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

protected:
    bool hasResume = true;
};

// The spray: the comb's code without a resume action.
class ActionBugspray : public ActionBrushHair {
public:
    ActionBugspray() { hasResume = false; }
};

}  // namespace TobiRK::Minigame::MakeUpASMR
