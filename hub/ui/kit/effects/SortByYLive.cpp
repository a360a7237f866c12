/*
 * Both components write the order computed from their position and sortingOffset into a renderer,
 * one in each late update and the other at start.
 */
#include "hub/ui/kit/effects/SortByYLive.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonMecanim.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "hub/ui/kit/effects/SortingOrderByY.h"

void SortByYLive::Awake() {
    if (auto* skeleton = GetComponent<engine::SkeletonAnimation>()) {
        skeletonAnimation = skeleton;
        renderComp = GetComponent<engine::Renderer>();
    }
    // An object with neither skeleton component keeps the renderComp it was given, so a renderer
    // assigned beforehand still gets sorted.
    if (!renderComp)
        if (auto* mecanim = GetComponent<engine::SkeletonMecanim>()) {
            skeletonMecanim = mecanim;
            renderComp = GetComponent<engine::Renderer>();
        }
}

void SortByYLive::LateUpdate() {
    if (engine::Renderer* r = renderComp.get())
        r->sortingOrder = SortingOrderByY(*transform(), sortingOffset);
}

void SortByYOnce::Start() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = SortingOrderByY(*transform(), sortingOffset);
}
