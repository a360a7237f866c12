/*
 * Draws the flier's volume as a bar that is full at 2.5, so a volume of 1.25 fills half; without a
 * manager or flier the bar is empty.
 */
#include "minigames/scream_chicken/chickenfly/UIMicChicken.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"
#include "minigames/scream_chicken/chickenfly/FlyManager.h"

void UIMicChicken::FillImageMic() {
    FlyManager* manager = FlyManager::Ins;
    float volume = manager && manager->chickenFly ? manager->chickenFly->volume : 0.0f;
    if (imgMic) imgMic->setFillAmount(volume / 2.5f);
}

void UIMicChicken::ShowWarning(bool on) {
    if (warningMessage) warningMessage->SetActive(on);
}

void UIMicChicken::DoneGame() {
    if (imgMic) imgMic->setFillAmount(0.0f);
}
