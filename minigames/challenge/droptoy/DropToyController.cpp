/*
 * Runs the round from the first tap to its result. A tap in Update calls Drop, which creates a
 * falling toy at the claw and gives it a callback; a toy that gets through calls ToyThrough, which
 * shifts the ground and lets the mission count check for the win. The countdown's callback leads
 * to Lose instead. Win and Lose both set END_GAME, and the round's other steps test it, so the
 * first result stands.
 */
#include "minigames/challenge/droptoy/DropToyController.h"

#include "core/data/SaveStep.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/droptoy/SoundManager.h"
#include "minigames/challenge/droptoy/Toy.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::DropToy {

DropToyController* DropToyController::Ins = nullptr;

void DropToyController::Awake() {
    Pelican::LevelManager::Awake();
    Ins = this;
}

void DropToyController::OnDestroy() {
    // Only the current holder clears Ins, so a controller that was already replaced leaves its
    // successor in place.
    if (Ins == this) Ins = nullptr;
}

void DropToyController::Start() {
    Pelican::LevelManager::Start();
    SpawnToy();
    if (game) game->Begin({});
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        // The callbacks hold a Ref and test it before use, since the countdown and the count may
        // call after the controller is gone.
        engine::Ref<DropToyController> self = this;
        missionTime->ActionLoseGame = [self] {
            if (self) self->Lose();
        };
    }
    if (missionCount) {
        // The cap is lowered before Init runs, and only while no win is stored under kWinKey.
        if (engine().prefs().GetInt(kWinKey, 0) == 0) missionCount->numMax = 3;
        missionCount->Init(false);
        engine::Ref<DropToyController> self = this;
        missionCount->ActionMissionDone = [self] {
            if (self) self->Win();
        };
    }
    currentGameState = GameState::LOBBY;
    if (game) game->state = ChallengeGame::PlayState::Playing;
    if (game && !game->isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

// Picks the look of the next toy in the claw. With an empty list the claw keeps the sprite it has.
void DropToyController::SpawnToy() {
    if (listSprToys.empty() || !sprSpawnToy) return;
    idToy = engine().random().Range(0, static_cast<int>(listSprToys.size()));
    sprSpawnToy->sprite = engine::SpriteLibrary::Load(listSprToys[static_cast<size_t>(idToy)]);
}

void DropToyController::ShowClaw(int open) {
    for (size_t i = 0; i < listObjClaws.size(); ++i)
        if (listObjClaws[i]) listObjClaws[i]->SetActive(static_cast<int>(i) == open);
}

void DropToyController::Update() {
    if (currentGameState == GameState::END_GAME || !game || !game->PressedInGame()) return;
    // The claw's toy is hidden from a drop until CloseClaw brings the next one, so taps in that
    // half second do nothing.
    if (!sprSpawnToy || !sprSpawnToy->gameObject()->activeSelf()) return;
    Drop();
}

void DropToyController::Drop() {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioDrop();
    Toy* toy = prefabToy ? prefabToy(gameObject()) : nullptr;
    if (toy) {
        toy->transform()->setPosition(sprSpawnToy->transform()->position());
        // The falling toy takes over position and sprite from the claw's toy, so the swap looks
        // like one toy let go. This has to come before SpawnToy picks a new sprite.
        if (toy->sprRenderer) toy->sprRenderer->sprite = sprSpawnToy->sprite;
        engine::Ref<DropToyController> self = this;
        toy->ActExitDone = [self] {
            if (self) self->ToyThrough();
        };
    }
    sprSpawnToy->gameObject()->SetActive(false);
    ShowClaw(1);
    StartCoroutine(CloseClaw());
    currentGameState = GameState::IN_GAME;
    if (objTut) objTut->SetActive(false);
}

// The new sprite is chosen while the claw's toy is still hidden, so the player does not see it
// change.
engine::Routine DropToyController::CloseClaw() {
    co_await Pelican::Yielders::Get(0.5f);
    ShowClaw(0);
    SpawnToy();
    if (sprSpawnToy) sprSpawnToy->gameObject()->SetActive(true);
}

// Toys still falling when the round ends neither move the ground nor count.
void DropToyController::ToyThrough() {
    if (currentGameState == GameState::END_GAME) return;
    if (objGround)
        engine::Tweens::DOMoveX(objGround->transform(), engine().random().Range(-kGroundRange, kGroundRange),
                                1.0f);
    if (missionCount) missionCount->CheckMissionDone();
}

void DropToyController::Win() {
    if (currentGameState == GameState::END_GAME || !game) return;
    currentGameState = GameState::END_GAME;
    // The first win counts at once; the win screen follows after the game's delay.
    Pelican::SaveStep::Run("Drop toy win", [this] { engine().prefs().SetInt(kWinKey, 1); });
    game->Win(game->isChallenge ? 0 : 1);
}

void DropToyController::Lose() {
    if (currentGameState == GameState::END_GAME || !game) return;
    // Set before the game is told, so a later call to Win or Lose returns at its first check.
    currentGameState = GameState::END_GAME;
    if (missionTime) missionTime->gameObject()->SetActive(false);
    game->Lose(1);
}

}  // namespace Challenge::DropToy
