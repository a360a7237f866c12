/*
 * Drives a skeleton on a world object from its own animation state. Awake, Update and the skeleton
 * and state getters build the player once data is present, so the data may be set late. Update
 * then advances it by the frame time, and CollectDrawItems turns the result into one draw item.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    // Replacing skeletonDataAsset makes even a plain Initialize rebuild, because the player still
    // holds the old asset.
    if (player_.valid() && !overwrite && player_.data() == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        player_.Clear();
        return;
    }
    player_.Initialize(skeletonDataAsset, initialSkinName, startingAnimation, loop, gameObject()->name());
}

void SkeletonAnimation::ClearState() {
    if (player_.state()) player_.state()->ClearTracks();
}

Skeleton* SkeletonAnimation::skeleton() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.skeleton();
}

AnimationState* SkeletonAnimation::state() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.state();
}

std::string SkeletonAnimation::AnimationName() const {
    if (!player_.state()) return {};
    TrackEntryRef e = player_.state()->GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    AnimationState* s = state();
    if (!s) return;
    if (name.empty()) {
        s->ClearTrack(0);
        return;
    }
    // Naming the animation already on track 0 lets it run on instead of restarting, so this may be
    // called every frame.
    if (AnimationName() == name) return;
    s->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset) Initialize();
}

void SkeletonAnimation::Update() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    if (freeze || !player_.valid()) return;
    const Time& t = engine().time();
    // With a frame of 0.02 s and timeScale 0.5 the animation advances 0.01 s.
    player_.Update((unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * timeScale);
}

Bounds SkeletonAnimation::bounds() const {
    return player_.WorldBounds(*transform());
}

void SkeletonAnimation::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!player_.valid()) return;
    out.push_back(player_.MakeDrawItem(bounds(), AnimationName()));
}

}  // namespace engine
