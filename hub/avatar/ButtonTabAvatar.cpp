/*
 * Switches a tab button between its normal and its selected look, skipping a button or visual that
 * is not set.
 */
#include "hub/avatar/ButtonTabAvatar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void ButtonTabAvatar::ToggleInteractable(bool isOn) const {
    if (buttonChoose) buttonChoose->setInteractable(isOn);
    if (arrVisuals.size() > 0 && arrVisuals[0]) arrVisuals[0]->SetActive(isOn);
    if (arrVisuals.size() > 1 && arrVisuals[1]) arrVisuals[1]->SetActive(!isOn);
}
