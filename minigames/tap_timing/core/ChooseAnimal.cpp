/*
 * Opens the shared skin chooser once and hooks onto its two callbacks. A pick goes from
 * numChooseFinal through a range check to the bound setter, while a refusal skips the setter; both
 * then bring the lobby back through TurnOnLobby.
 */
#include "minigames/tap_timing/core/ChooseAnimal.h"

#include <utility>

#include "core/game/Yielders.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace MiniGame::HorseRacing {

void ChooseAnimal::OnEnable() {
    if (started_) return;
    // Set before the checks below, so an enable at level 0 or without a chooser also uses up the
    // single attempt.
    started_ = true;
    if (!levelControl || levelControl->levelNow <= 0) return;
    if (!uIChooseSkinAll) {
        engine::Log::Error("ChooseAnimal: no skin chooser; the racer keeps its animal");
        return;
    }
    UIChooseSkinAll* chooser = uIChooseSkinAll.get();
    chooser->startChoose = kStartChoose;
    chooser->Show(true, true);
    chooser->Init();
    engine::Ref<ChooseAnimal> self(this);
    // Hooked after Show and Init, so a handler already in place by then is kept and runs before
    // this one.
    auto touched = std::move(chooser->ActionTouchBtn);
    chooser->ActionTouchBtn = [self, touched] {
        if (touched) touched();
        if (self) self->ChangeAnimal();
    };
    auto closed = std::move(chooser->ActionNoThank);
    chooser->ActionNoThank = [self, closed] {
        if (closed) closed();
        if (self) self->NoThank();
    };
    // Comes last, so the early returns above leave the lobby showing.
    if (lobbyUI) lobbyUI->SetActive(false);
}

void ChooseAnimal::ChangeAnimal() {
    if (uIChooseSkinAll) ChangeAnimal(uIChooseSkinAll->numChooseFinal);
    StartCoroutine(TurnOnLobby());
}

void ChooseAnimal::ChangeAnimal(int num) {
    // Checked before the cast, which would accept a number that names no animal. The lobby still
    // returns after a rejected pick, because the caller starts that routine either way.
    if (!AnimalRiders::IsValid(num)) {
        engine::Log::Error("ChooseAnimal: no animal " + std::to_string(num) + "; the racer keeps its animal");
        return;
    }
    if (player) player(static_cast<AnimalRider>(num));
}

void ChooseAnimal::NoThank() {
    StartCoroutine(TurnOnLobby());
}

engine::Routine ChooseAnimal::TurnOnLobby() {
    co_await Pelican::Yielders::Get(0.5f);
    if (lobbyUI) lobbyUI->SetActive(true);
}

}  // namespace MiniGame::HorseRacing
