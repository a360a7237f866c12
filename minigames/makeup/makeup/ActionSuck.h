#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace TobiRK::Minigame::MakeUpASMR {

class ActionSuck;

// The loose items of a suction step: an item within reach is caught and then pulled to the working
// point at 20 units a second while the tool works; it is gone when it arrives.
class CheckSuck : public engine::Component {
public:
    static constexpr float kPullSpeed = 20.0f;

    engine::Ref<ActionSuck> actionSuck;
    std::vector<TransformRef> CreateBots;
    std::vector<bool> isCheckDone;  // caught
    std::vector<bool> isMoveDone;   // arrived
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    void CheckFullDone();
    void EndAction();

private:
    void Size();
};

// A suction tool that pulls loose items into itself.
class ActionSuck : public ActionBase {
public:
    engine::Ref<CheckSuck> checkSuck;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
