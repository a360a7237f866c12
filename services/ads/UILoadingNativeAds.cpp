/*
 * Shows a panel, restarts its skeleton animation from the setup pose and starts a routine that
 * waits, runs the caller's callback and hides the panel. A missing skeleton costs only the
 * animation; the wait and the callback still follow.
 */
#include "services/ads/UILoadingNativeAds.h"

#include "core/game/Yielders.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Pelican {

void UILoadingNativeAds::ShowLoading(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    isShow = true;
    engine::SkeletonGraphic* skeleton = loadingSkeleton.get();
    if (!skeleton || !skeleton->skeleton() || !skeleton->state()) {
        engine::Log::Warning("The native loading panel has no skeleton animation; showing it without.");
    } else {
        skeleton->skeleton()->SetToSetupPose();
        skeleton->state()->ClearTracks();
        skeleton->state()->SetAnimation(0, animName, false);
    }
    StartCoroutine(LoadingRoutine(std::move(onComplete)));
}

engine::Routine UILoadingNativeAds::LoadingRoutine(std::function<void()> onComplete) {
    co_await Yielders::Get(1.3333f);
    // Cleared before the callback, so code called from it already finds the panel marked as not
    // showing.
    isShow = false;
    // The callback runs before the panel goes inactive, which ends this routine.
    if (onComplete) onComplete();
    gameObject()->SetActive(false);
}

}  // namespace Pelican
