#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class SceneObject;
}  // namespace engine

// The loading overlay of the master scene: an iris (a circle mask) closes over the screen while a scene
// loads, with an icon popping in the middle, and opens again afterwards. Every tween runs on unscaled time.
class LoadingCanvas : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::SceneObject> objParent;
    engine::Ref<engine::SceneObject> icon;
    engine::Ref<engine::SceneObject> circleMask;
    engine::Vector3 circleMaskOpenStartScale{6, 6, 0};
    engine::Vector3 circleMaskOpenEndScale{0, 0, 0};
    float circleMaskOpenDuration = 0.3f;
    engine::Vector3 circleMaskCloseEndScale{7, 7, 7};
    float circleMaskCloseDuration = 0.3f;
    float circleMaskCloseDelay = 0.2f;
    engine::Vector3 iconOpenEndScale{1, 1, 1};
    float iconOpenDuration = 0.3f;
    engine::Ease iconOpenEase = engine::Ease::OutBack;
    float iconOpenDelay = 0.15f;
    engine::Vector3 iconCloseEndScale{0, 0, 0};
    float iconCloseDuration = 0.2f;

    // Covers the screen; actDone runs when the icon has popped in.
    void OpenLoading(std::function<void()> actDone);
    // Uncovers the screen; actDone runs once the overlay is gone.
    void CloseLoading(std::function<void()> actDone);
    // Between OpenLoading and the end of CloseLoading.
    bool IsCovering() const { return covering_; }

private:
    engine::SceneObject* Root();
    bool covering_ = false;
};
