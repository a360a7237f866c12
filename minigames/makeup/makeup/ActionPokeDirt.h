#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionPokeDirt;

// One spot poked again and again: each poke plays the next dirt piece; the working point must leave the
// spot (farther than 0.1) before the next poke counts.
class CheckItemPoke : public engine::Component {
public:
    static constexpr float kPokeReach = 0.08f;
    static constexpr float kLeaveReach = 0.1f;

    engine::Ref<ActionPokeDirt> actionPokeDirt;
    std::vector<engine::Ref<engine::TweenAnimation>> CreateBots;  // the dirt pieces, in order
    TransformRef pointCheck;
    bool isNearCheck = false;
    int intCheck = 0;
    bool isFullDone = false;

    void CheckFullPoints(float x, float y);
    // A piece's tween is over.
    void CheckFullDone();
    void EndAction();
};

// A pick that pokes the dirt out of one spot, piece by piece.
class ActionPokeDirt : public ActionBase {
public:
    engine::Ref<CheckItemPoke> checkItemPoke;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
