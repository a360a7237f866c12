/*
 * Computes one order from the object's own position for its sprite and gives the listed children
 * the next higher one.
 */
#include "hub/ui/kit/effects/SortByYOnceParent.h"

#include <limits>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "hub/ui/kit/effects/SortingOrderByY.h"

void SortByYOnceParent::Start() {
    const int order = SortingOrderByY(*transform(), 0);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
    // At the largest int, adding 1 would overflow, so the children share the order.
    const int front = order == std::numeric_limits<int>::max() ? order : order + 1;
    for (const auto& ref : childrenSprites)
        if (engine::SpriteRenderer* child = ref.get()) child->sortingOrder = front;
}
