/*
 * Gates the two hint hands of the first tray in different ways. The drag hint depends on
 * isCompleteTut1, which lasts as long as this object, while the pop hint depends on the stored
 * key. Once that key is 1, Init marks the drag hint as done too, so neither hand comes up again.
 */
#include "minigames/challenge/kneading/LevelTutorial.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"

namespace Challenge::Kneading {

void LevelTutorial::Init() {
    LevelController::Init();
    if (hand2) hand2->SetActive(false);
    if (engine().prefs().GetInt(kTutKey, 0) == 1) {
        if (hand1) hand1->SetActive(false);
        isCompleteTut1 = true;
    }
}

void LevelTutorial::OffTutHand1() {
    if (hand1) hand1->SetActive(false);
    isCompleteTut1 = true;
}

void LevelTutorial::OpenTutHand() {
    if (engine().prefs().GetInt(kTutKey, 0) != 0) return;
    if (hand2) hand2->SetActive(true);
    // Stored when the hand is shown, not when a bubble pops, so leaving the tray early still uses
    // up the hint.
    engine().prefs().SetInt(kTutKey, 1);
}

void LevelTutorial::OffTutHand() {
    if (hand2) hand2->SetActive(false);
}

void LevelTutorial::EventTut1() {
    if (isCompleteTut1) return;
    StartCoroutine(ShowHand1Later());
}

engine::Routine LevelTutorial::ShowHand1Later() {
    co_await Pelican::Yielders::Get(kHintDelay);
    // The flag is read again because a shape may have been dragged during the wait.
    if (!isCompleteTut1 && hand1) hand1->SetActive(true);
}

}  // namespace Challenge::Kneading
