/*
 * Runs a skeleton and its animation state for a canvas element. Awake, Update and both getters
 * build the player on demand when data is present, and Update then advances it.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SkeletonGraphic::Initialize(bool overwrite) {
    // A rebuild discards the playing tracks and changes made to the skeleton, so it needs new data
    // or overwrite.
    if (player_.valid() && !overwrite && player_.data() == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        player_.Clear();
        return;
    }
    player_.Initialize(skeletonDataAsset, initialSkinName, startingAnimation, startingLoop,
                       gameObject()->name());
}

void SkeletonGraphic::ClearState() {
    if (player_.state()) player_.state()->ClearTracks();
}

Skeleton* SkeletonGraphic::skeleton() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.skeleton();
}

AnimationState* SkeletonGraphic::state() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.state();
}

void SkeletonGraphic::Awake() {
    if (skeletonDataAsset) Initialize();
}

void SkeletonGraphic::Update() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    // Tested after the build above, so a frozen graphic still gets its skeleton.
    if (freeze || !player_.valid()) return;
    const Time& t = engine().time();
    player_.Update((unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * timeScale);
}

}  // namespace engine
