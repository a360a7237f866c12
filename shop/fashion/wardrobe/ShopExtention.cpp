/*
 * Empties a scene node at once; counting down keeps the remaining indexes valid, so three children
 * go as 2, 1, 0.
 */
#include "shop/fashion/wardrobe/ShopExtention.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelican::Shop {

void ShopExtention::DestroyAllChildren(engine::Transform* transform) {
    engine::Engine* e = engine::Engine::Current();
    if (!transform || !e) return;
    for (int i = transform->childCount(); i-- > 0;) e->DestroyImmediate(transform->GetChild(i)->gameObject());
}

}  // namespace Pelican::Shop
