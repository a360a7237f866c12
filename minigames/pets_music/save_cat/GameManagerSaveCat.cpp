/*
 * Runs one play of the cat game from level start to result screen. Start reads the level number,
 * builds that level under a fresh object and shows either the tutorial or the skin popup. While
 * hazards fly, they and the level controller reach this object through the static Instance to
 * create hazards, play effects and report the result. isGameOver_ lets the first result through
 * and blocks later ones, then a coroutine changes the cat, waits, and shows the screen.
 */
#include "minigames/pets_music/save_cat/GameManagerSaveCat.h"

#include <string>

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/pets_music/save_cat/HazardObject.h"
#include "minigames/pets_music/save_cat/LevelController.h"
#include "minigames/pets_music/save_cat/SkinPlayer.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::SaveTheCat {

GameManagerSaveCat* GameManagerSaveCat::Instance = nullptr;

void GameManagerSaveCat::Awake() {
    // The first manager to wake keeps the static pointer; a second one leaves it alone.
    if (!Instance) Instance = this;
}

void GameManagerSaveCat::Start() {
    if (levelControl) levelControl->Init();
    // Taken after Init and kept as a copy, so later steps work with the number this level started
    // with. It counts from zero, and the analytics events send it plus one: level 0 is reported as
    // 1.
    levelNow = levelControl ? levelControl->levelNow : 0;
    SpawnLevelFromData();
    CheckAndShowSkinPopup();
    if (soundAllBG) soundAllBG->PlaySoundLoop(0);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(levelNow, 1), false);
}

void GameManagerSaveCat::SpawnLevelFromData() {
    isGameOver_ = false;
    if (levelObject_) engine().DestroyImmediate(levelObject_.get());
    levelObject_ = nullptr;
    currentLevelInstance = nullptr;
    // The empty test comes first because the modulo below would divide by zero. Level numbers past
    // the end wrap round: with six templates, level 7 uses 7 % 6 = 1, the second one.
    if (levelPrefabs.empty() || !levelPrefabs[static_cast<size_t>(levelNow) % levelPrefabs.size()]) {
        engine::Log::Error(
            std::string("No level template was found for level ").append(std::to_string(levelNow)));
        return;
    }
    engine::SceneObject* parent = levelParent ? levelParent.get() : gameObject();
    levelObject_ = parent->CreateChild("Level");
    // The template fills the empty object, so the controller can be looked up only after this
    // call.
    levelPrefabs[static_cast<size_t>(levelNow) % levelPrefabs.size()](levelObject_.get());
    currentLevelInstance = levelObject_->GetComponent<LevelController>();
}

void GameManagerSaveCat::CheckAndShowSkinPopup() {
    if (levelNow == 0 || !uiChooseSkin) {
        if (tutorialObj) tutorialObj->SetActive(true);
        if (tutorialText) tutorialText->SetActive(true);
        return;
    }
    engine::Ref<GameManagerSaveCat> self = this;
    // The callbacks are set before Show, and they test their references again when they run,
    // because a button may be pressed long after this method has returned. The chosen number is
    // likewise read at the press, not now.
    uiChooseSkin->ActionTouchBtn = [self] {
        if (self && self->playerSkin && self->uiChooseSkin)
            self->playerSkin->ChangeTheme(self->uiChooseSkin->numChooseFinal);
    };
    uiChooseSkin->ActionNoThank = [self] {
        if (self && self->tutorialText) self->tutorialText->SetActive(true);
    };
    uiChooseSkin->Init();
    uiChooseSkin->Show(true, true);
}

void GameManagerSaveCat::HideTutorial() {
    if (tutorialText) tutorialText->SetActive(false);
    if (tutorialObj) tutorialObj->SetActive(false);
}

HazardObject* GameManagerSaveCat::CreateHazard(int kind, engine::Vector2 at, float angle) {
    // An unknown kind or an empty template gives null, which callers must test before they
    // initialise or count the hazard.
    if (kind < 0 || kind >= static_cast<int>(hazardPrefabs.size()) ||
        !hazardPrefabs[static_cast<size_t>(kind)])
        return nullptr;
    HazardObject* hazard = hazardPrefabs[static_cast<size_t>(kind)](gameObject(), at);
    if (hazard) hazard->transform()->setEulerAngles({0, 0, angle});
    return hazard;
}

void GameManagerSaveCat::PlayEffect(int index) {
    if (soundAll) soundAll->PlayFxSound(index);
}

void GameManagerSaveCat::Vibrate(int milliseconds) {
    engine().System<engine::PlatformServices>().device().Vibrate(milliseconds);
}

void GameManagerSaveCat::TriggerGameOver() {
    if (isGameOver_) return;
    // Set before the coroutine starts, so a win or a second loss during the delay returns at the
    // test above.
    isGameOver_ = true;
    ended_ = true;
    if (soundAllBG) soundAllBG->StopFxSound();
    StartCoroutine(DelayShowLose());
}

engine::Routine GameManagerSaveCat::DelayShowLose() {
    if (playerSkin) playerSkin->ChangeState(CatState::Lose);
    // The two waits add up to 1.0 + 0.5 = 1.5 seconds between the hit and the lose screen.
    co_await Pelican::Yielders::Get(kLoseDelaySeconds);
    if (playerSkin) playerSkin->ChangeState(CatState::LoseDelay);
    co_await Pelican::Yielders::Get(kLoseScreenAfter);
    if (uiLoseNormal) uiLoseNormal->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(levelNow, 1), REASON_LOSE::STUCK_LEVEL);
}

void GameManagerSaveCat::TriggerGameWin() {
    if (isGameOver_) return;
    isGameOver_ = true;
    ended_ = true;
    if (soundAllBG) soundAllBG->StopFxSound();
    StartCoroutine(DelayShowWinRoutine());
}

engine::Routine GameManagerSaveCat::DelayShowWinRoutine() {
    if (playerSkin) playerSkin->ChangeState(CatState::Win);
    co_await Pelican::Yielders::Get(kWinEmojiAfter);
    if (auto* ui = Pelican::UI::UiController::Current()) {
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    }
    co_await Pelican::Yielders::Get(kWinScreenAfter);
    // The counter moves on before the win screen opens. levelNow is not touched, so the win event
    // below still names the level just played.
    if (levelControl) levelControl->SetNextLevel();
    if (uiGameWin) uiGameWin->Show(true, true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(engine::AddSaturated(levelNow, 1));
}

void GameManagerSaveCat::OnDestroy() {
    // A quit is reported only if neither a win nor a loss was triggered, so a finished level does
    // not also count as abandoned.
    if (!ended_)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(engine::AddSaturated(levelNow, 1), 0);
    // A manager that did not become the Instance must not clear the pointer of the one that did.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Minigame::SaveTheCat
