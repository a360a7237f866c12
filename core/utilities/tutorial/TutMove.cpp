/*
 * Registers a named callback in Awake, which TurnOn schedules after timeTurnOn seconds.
 */
#include "core/utilities/tutorial/TutMove.h"

#include "engine/scene/SceneObject.h"

void TutMove::Awake() {
    RegisterInvokable("Show", [this] {
        if (objMove) objMove->SetActive(true);
    });
}

void TutMove::TurnOn() {
    Invoke("Show", timeTurnOn);
}
