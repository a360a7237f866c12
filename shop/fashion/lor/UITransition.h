#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Pelican::LeftOrRight {

class SkeletonAnimManager;

// A full-screen curtain: closes, runs an action while closed, opens again.
class UITransition : public UICanvas {
public:
    engine::Ref<SkeletonAnimManager> curtainAnim;
    float delayBeforeOut = 0.3f;

    void PlayCurtainInOut(std::function<void()> OnOutStart);
    bool ClosesOnBack() const override { return false; }

private:
    engine::Routine CurtainRoutine(std::function<void()> onOutStart);
};

}  // namespace Pelican::LeftOrRight
