/*
 * Runs the petal game from Start to its win or time-out. Start asks game for the mode: a challenge
 * plays the given variant, while free play walks through the unlocked flowers. Update finds the
 * petal under a press and OnPetalPressed drops it, and the last petal leads to WinGame. In free
 * play listLevelCurrentNormal and indexLevelCurrent hold the place in the walk and must be kept in
 * step.
 */
#include "minigames/challenge/flower/FlowerManager.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/flower/FlowerFall.h"
#include "minigames/challenge/flower/FlowerPart.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/FreePlayWalk.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Flower {

void FlowerManager::RebuildUnlocked() {
    listLevelCurrentNormal = FreePlayWalk::Unlocked(uIChooseItem.get(), flowerCount);
}

void FlowerManager::Start() {
    Ins = this;
    if (!game) return;
    int variant = game->Begin([this] { LoseGame(); });
    if (game->isChallenge) {
        if (uILeftMove) uILeftMove->gameObject()->SetActive(false);
        ChangeFlower(variant);
    } else {
        RebuildUnlocked();
        indexLevelCurrent = game->SavedIndex(static_cast<int>(listLevelCurrentNormal.size()));
        // The saved index is a place in the unlocked list, not a flower number: with 0, 2 and 5
        // unlocked, index 1 means flower 2. The list must not be empty here.
        int flower = listLevelCurrentNormal[static_cast<size_t>(indexLevelCurrent)];
        ChangeFlower(flower);
        if (uIChooseItem) {
            uIChooseItem->SetChoice(flower);
            // The chooser keeps this callback, so it holds a Ref and tests it in case the manager
            // is gone by then.
            engine::Ref<FlowerManager> self = this;
            uIChooseItem->Init([self] {
                if (self) self->ChangeFlowerChoose();
            });
            uIChooseItem->ResetUI();
        }
    }
    if (!game->TutDone()) {
        isTut = true;
        if (objTut) objTut->SetActive(true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void FlowerManager::OnDestroy() {
    // Another manager may have taken over Ins already, and its entry must stay.
    if (Ins.get() == this) Ins = nullptr;
}

void FlowerManager::ChangeFlower(int flower) {
    if (flowerNow) engine().Destroy(flowerNow->gameObject());
    flower_ = WrapIndex(flower, flowerCount);
    flowerNow = buildFlower ? buildFlower(gameObject(), flower_) : nullptr;
    if (game && !game->isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(flower_, 1), true);
}

void FlowerManager::ChangeFlowerChoose() {
    if (!game || game->IsEnded() || !uIChooseItem) return;
    int flower = uIChooseItem->CurrentChoice();
    ChangeFlower(flower);
    // The list is rebuilt before Choose, which works out indexLevelCurrent against it; an old list
    // could lack a flower unlocked since.
    RebuildUnlocked();
    FreePlayWalk::Choose(*game, listLevelCurrentNormal, flower, indexLevelCurrent);
}

void FlowerManager::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0) || !mainCamera) return;
    engine::Vector3 at = mainCamera->ScreenToWorldPoint(input->mousePosition());
    // Petals lie in the 2D plane, so the camera's depth is dropped.
    at.z = 0;
    if (FlowerFall* petal = PetalAt(at)) OnPetalPressed(petal);
}

FlowerFall* FlowerManager::PetalAt(engine::Vector3 world) const {
    if (!flowerNow) return nullptr;
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapPointAll({world.x, world.y})) {
        auto* petal = c ? c->gameObject()->GetComponent<FlowerFall>() : nullptr;
        // Fallen petals are passed over, so one still hanging beneath them can be pressed.
        if (!petal || petal->isFallen) continue;
        // Only petals listed by the present flower count; those of another flower are ignored.
        for (const auto& own : flowerNow->flowerFalls)
            if (own.get() == petal) return petal;
    }
    return nullptr;
}

void FlowerManager::OnPetalPressed(FlowerFall* petal) {
    if (!petal || petal->isFallen) return;
    // A press on the interface must not also drop the petal behind it.
    if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        engine::Log::Error("Error");
        return;
    }
    if (game && game->isChooserOpen) return;
    engine::Input* input = engine::Input::Current();
    if (input && mainCamera && playFxTouch) {
        engine::Vector3 at = mainCamera->ScreenToWorldPoint(input->mousePosition());
        at.z = 0;
        playFxTouch(gameObject(), at);
    }
    engine::Random& random = engine().random();
    float gravity = random.Range(2.0f, 3.0f);
    // The sign is random too, so petals turn either way, by default between -100 and 100 degrees
    // per second.
    float spin = random.Range(-petal->angularVelocity, petal->angularVelocity);
    petal->Fall(gravity, spin);
    if (soundAll) soundAll->PlayFxSound(0);
    if (game) game->Vibrate(kPetalVibrationMs);

    if (isTut) {
        // The hint goes with the first petal but is marked done only in WinGame, so leaving before
        // a win brings it back.
        isTut = false;
        if (objTut) objTut->SetActive(false);
    }
    if (game && !game->isChallenge && uILeftMove) uILeftMove->CheckMoveLeft();
    // Checked after Fall, so that the petal just pressed is counted.
    if (flowerNow && flowerNow->AllFallen()) WinGame();
}

void FlowerManager::WinGame() {
    // Keeps a game that has already ended from being won as well.
    if (!game || game->IsEnded()) return;
    int level = 0;
    if (!game->isChallenge) {
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        // Free play counts levels from 1: a chosen index of 4 is level 5. A challenge passes 0.
        level = (gm ? gm->numChooseVertical : flower_) + 1;
    }
    if (uILeftMove) uILeftMove->gameObject()->SetActive(false);
    // The first win ends the hint at once; the walk to the next flower comes with the win screen.
    Pelican::SaveStep::Run("Flower win", [this] { game->SetTutDone(); });
    game->Win(level, [this] {
        // Moves indexLevelCurrent on through the list; a challenge has no walk to advance.
        if (!game->isChallenge) FreePlayWalk::Advance(*game, listLevelCurrentNormal, indexLevelCurrent);
    });
}

// Reached through the callback that Start hands to Begin.
void FlowerManager::LoseGame() {
    if (game) game->EndByTimeOut();
}

}  // namespace Challenge::Flower
