#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/makeup/TransformRef.h"

namespace engine {
class Transform;
}

namespace TobiRK::Minigame::MakeUpASMR {

// Whether the working point at (x, y) reaches a target: plane distance at most the reach.
bool WithinReach(float x, float y, const engine::Transform* target, float reach);

// The spots a tool must touch: every unmarked spot within reach of the working point is marked, and the
// checker is full when all are.
class CheckPoints : public engine::Component {
public:
    std::vector<TransformRef> pointsCheck;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    void ResetCheckPoint();
    // Whether every spot is marked.
    bool CheckWin() const { return intCheck == static_cast<int>(pointsCheck.size()); }
};

}  // namespace TobiRK::Minigame::MakeUpASMR
