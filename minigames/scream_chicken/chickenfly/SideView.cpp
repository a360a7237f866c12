/*
 * Maps the source's world z to screen x and its y to screen y, plus offset.
 */
#include "minigames/scream_chicken/chickenfly/SideView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void SideView::LateUpdate() {
    if (!source) return;
    engine::Vector3 p = source->transform()->position();
    transform()->setPosition({p.z + offset.x, p.y + offset.y, z});
}
