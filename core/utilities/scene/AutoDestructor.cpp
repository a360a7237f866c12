/*
 * Awake registers AutoDestroy under a name, OnEnable schedules it by that name and OnDisable
 * cancels it, so a reused object gets a full countdown at each enable.
 */
#include "core/utilities/scene/AutoDestructor.h"

#include "core/utilities/scene/PoolReturn.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Pelican::Utilities {

void AutoDestructor::Awake() {
    // The name must match the one given to Invoke in OnEnable.
    RegisterInvokable("AutoDestroy", [this] { AutoDestroy(); });
}

void AutoDestructor::OnEnable() {
    Invoke("AutoDestroy", timeDestroy);
}

void AutoDestructor::OnDisable() {
    CancelInvoke();
}

void AutoDestructor::AutoDestroy() {
    switch (typeDestroy) {
        case TypeDestroy::Disable:
            gameObject()->SetActive(false);
            break;
        case TypeDestroy::PutToPool:
            PoolReturn::Return(gameObject());
            break;
        case TypeDestroy::Destroy:
            engine().Destroy(gameObject());
            break;
    }
}

}  // namespace Pelican::Utilities
