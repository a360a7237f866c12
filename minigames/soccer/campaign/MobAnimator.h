/*
 * Swaps an enemy between two scene objects, one active while it is alive and the other once it is
 * dead.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Pelican::VintorSoccer {

// An enemy's alive and dead looks.
class MobAnimator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> dieObject;
    engine::Ref<engine::SceneObject> aliveObject;

    // Either reference may be empty; the other still switches.
    void ToggleDieObject(bool isToggle) {
        if (dieObject) dieObject->SetActive(isToggle);
        if (aliveObject) aliveObject->SetActive(!isToggle);
    }
};

}  // namespace Pelican::VintorSoccer
