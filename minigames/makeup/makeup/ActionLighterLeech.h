#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class TweenAnimation;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionLighterLeech;

// The leeches a lighter burns off: a leech within reach falls off (its tween), and counts when it has.
class LeechManager : public engine::Component {
public:
    engine::Ref<ActionLighterLeech> ActionLighter;
    std::vector<engine::Ref<engine::TweenAnimation>> CreateBots;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    // A leech's fall is over.
    void CheckFullDone();
    void EndAction();
};

// A lighter held near the leeches; the music stops when the last one is off.
class ActionLighterLeech : public ActionBase {
public:
    engine::Ref<LeechManager> leechManager;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

private:
    bool ending_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
