#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"

namespace engine {
class Transform;
}

namespace TobiRK::Minigame::MakeUpASMR {

// Whether the working point at (x, y) reaches a target: plane distance at most the reach.
bool WithinReach(float x, float y, const engine::Transform* target, float reach);

// Where a checker's target is: a transform, or the object of a component (none when it is gone).
inline const engine::Transform* TargetOf(const TransformRef& target) {
    return target.get();
}
template <typename C>
const engine::Transform* TargetOf(const engine::Ref<C>& target) {
    return target ? target->transform() : nullptr;
}

// Every unmarked target within reach of (x, y) is marked and handed to `reached` by its index, in order.
// The marks are sized to the targets first.
template <typename Targets, typename Reached>
void MarkWithinReach(float x, float y, const Targets& targets, std::vector<bool>& done, float reach,
                     Reached reached) {
    if (done.size() != targets.size()) done.assign(targets.size(), false);
    for (size_t i = 0; i < targets.size(); ++i) {
        if (done[i] || !WithinReach(x, y, TargetOf(targets[i]), reach)) continue;
        done[i] = true;
        reached(i);
    }
}

// A dock takes one target at a time: the first unmarked target within reach of (x, y), marked; -1 when
// none is.
template <typename Targets>
int TakeFirstWithinReach(float x, float y, const Targets& targets, std::vector<bool>& done, float reach) {
    if (done.size() != targets.size()) done.assign(targets.size(), false);
    for (size_t i = 0; i < targets.size(); ++i) {
        if (done[i] || !WithinReach(x, y, TargetOf(targets[i]), reach)) continue;
        done[i] = true;
        return static_cast<int>(i);
    }
    return -1;
}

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

protected:
    // Spot i was just marked (and counted).
    virtual void OnReached(size_t) {}
};

}  // namespace TobiRK::Minigame::MakeUpASMR
