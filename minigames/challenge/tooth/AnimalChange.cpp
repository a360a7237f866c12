/*
 * Swaps an animal's open look for its shut one; a missing half is simply skipped.
 */
#include "minigames/challenge/tooth/AnimalChange.h"

#include "engine/scene/SceneObject.h"

namespace Challenge::Tooth {

void AnimalChange::ChangeObjDead() {
    if (objAnimalClose) objAnimalClose->SetActive(true);
    if (objAnimalOpen) objAnimalOpen->SetActive(false);
}

}  // namespace Challenge::Tooth
