/*
 * Finishes two drag-into-place steps: each End plays its feedback, swaps the visible object
 * through HideDirt and advances the level, while the dragging is left to ActionClean.
 */
#include "minigames/makeup/makeup/ActionToothMove.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ActionToothMove::HideDirt() {
    if (oldTooth) oldTooth->SetActive(false);
}

void ActionToothMove::End() {
    // Keeps a repeated call from advancing the level twice.
    if (ending_) return;
    ending_ = true;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundMoney();
    Kit::StopLoop();
    Kit::Compliment();
    Kit::Vibrate(50);
    HideDirt();
    NextLevel();  // hides the tool and advances at once
}

void ActionMoveHair::HideDirt() {
    // Here the inherited hook reveals an object instead of hiding one.
    if (objOn) objOn->SetActive(true);
}

void ActionMoveHair::End() {
    if (ending_) return;
    ending_ = true;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundMoney();
    Kit::Vibrate(50);
    HideDirt();
    NextLevel();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
