/*
 * Shows a hint after a delay and freezes the game through the global time scale until TurnOffTut
 * releases it. The material's hole radius is 0.5 at rest and 0 while the hint is up.
 */
#include "minigames/tap_timing/core/FocusObjectTut.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace MiniGame::HorseRacing {

void FocusObjectTut::OnEnable() {
    if (focusMaterial) focusMaterial->SetFloat("_HoleRadius", 0.5f);
    // Locked until the hint appears, so a press cannot end the tutorial early.
    if (tutButton) tutButton->setInteractable(false);
}

void FocusObjectTut::ShowTutFocus(float time) {
    StartCoroutine(ShowTutRoutine(time));
}

engine::Routine FocusObjectTut::ShowTutRoutine(float time) {
    co_await Pelican::Yielders::Get(time);
    if (focus) focus->SetActive(true);
    if (focusMaterial) focusMaterial->SetFloat("_HoleRadius", 0.0f);
    if (tutText) tutText->SetActive(true);
    if (tutButton) tutButton->setInteractable(true);
    engine().time().timeScale = 0.0f;
}

void FocusObjectTut::TurnOffTut() {
    // The time scale outlives this object, so it must be restored here or the whole game stays
    // frozen. It returns to 1, whatever it was before the pause.
    engine().time().timeScale = 1.0f;
    if (tutText) tutText->SetActive(false);
    if (focusMaterial) focusMaterial->SetFloat("_HoleRadius", 0.5f);
    gameObject()->SetActive(false);
}

}  // namespace MiniGame::HorseRacing
