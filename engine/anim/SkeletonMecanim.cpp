/*
 * Keeps a skeleton for an object whose Animator picks the animation. Nothing here advances the
 * player's own animation state; the Animator is asked for its current state only when draw items
 * are collected.
 */
#include "engine/anim/SkeletonMecanim.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkeletonMecanim::Initialize(bool overwrite) {
    if (player_.valid() && !overwrite && player_.data() == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        player_.Clear();
        return;
    }
    // The empty name leaves track 0 without an animation, so the loop value has no effect.
    player_.Initialize(skeletonDataAsset, initialSkinName, "", false, gameObject()->name());
}

Skeleton* SkeletonMecanim::skeleton() {
    if (!player_.valid() && skeletonDataAsset) Initialize();
    return player_.skeleton();
}

void SkeletonMecanim::Awake() {
    if (skeletonDataAsset) Initialize();
}

Bounds SkeletonMecanim::bounds() const {
    return player_.WorldBounds(*transform());
}

void SkeletonMecanim::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!player_.valid()) return;
    const Animator* a = gameObject()->GetComponent<Animator>();
    DrawItem item =
        player_.MakeDrawItem(bounds(), a ? a->GetCurrentAnimatorStateInfo(0).name : std::string());
    // Overrides the flip that MakeDrawItem takes from a negative skeleton scaleX.
    item.flipX = false;
    out.push_back(std::move(item));
}

}  // namespace engine
