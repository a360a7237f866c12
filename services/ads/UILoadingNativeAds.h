#pragma once

#include <functional>
#include <string>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"

namespace engine {
class SkeletonGraphic;
}

namespace Pelican {

// The short loading panel shown before a fashion advertisement: it plays its skeleton animation once and
// calls back after 1.3333 s of game time.
class UILoadingNativeAds : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::SkeletonGraphic> loadingSkeleton;
    std::string animName = "show";

    void ShowLoading(std::function<void()> onComplete);

private:
    engine::Routine LoadingRoutine(std::function<void()> onComplete);
};

}  // namespace Pelican
