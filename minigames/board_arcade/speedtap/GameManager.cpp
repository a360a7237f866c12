/*
 * Takes a speed tap game from the start menu through its taps to the result and back. Update
 * counts presses while the state is Playing, then watches for Win or Lose, which other components
 * write into gameStateCurrent, and queues the matching end screen once. The field comes from the
 * level callback and is replaced when a game is repeated, advanced or left for the menu. A game's
 * score has to reach the saved total before it is cleared, so TryAgain, NextLevel and Home deal
 * with the total first.
 */
#include "minigames/board_arcade/speedtap/GameManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/kits/horse_racing/SoundEffect.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/board_arcade/speedtap/MenuPopup.h"
#include "minigames/board_arcade/speedtap/PlayerUpDown.h"
#include "services/analytics/SDKManager.h"

namespace SpeedTap::SamoLD {

namespace {

using MiniGame::HorseRacing::SoundEffect;

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    engine::PreferenceStore& prefs = engine().prefs();
    playerSkinCurrent = prefs.GetInt(kPlayerKey, 0);
    playerHatCurrent = prefs.GetInt(kHatKey, 0);
    totalScore = prefs.GetInt(kTotalScoreKey, 0);
    // Wins save this number without wrapping it, so it is wrapped on load: 7 becomes 7 % 6 = 1. A
    // negative remainder falls back to 0.
    difficultyBlocksCurrent = prefs.GetInt(kLevelKey, 0) % kBlockSkinSets;
    if (difficultyBlocksCurrent < 0) difficultyBlocksCurrent = 0;
    // Update schedules these two by name, so the strings must match the ones it gives to Invoke.
    RegisterInvokable("ShowWinUI", [this] { ShowWinUI(); });
    RegisterInvokable("ShowLoseUI", [this] { ShowLoseUI(); });
}

void GameManager::Start() {
    BuildField(true);
    // The core's camera stays off while this scene lives; OnDestroy turns it on again.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
}

int GameManager::BlockSkinSet() const {
    const GameDifficulty& step = CurrentDifficulty();
    int sets = static_cast<int>(step.blockSkins.size());
    // The number can stand at 6 after a win, as Update adds one without wrapping; with six sets, 6
    // % 6 shows set 0. A step with no sprites also gives 0, so the result alone does not prove
    // that a sprite exists.
    return sets > 0 ? difficultyBlocksCurrent % sets : 0;
}

const GameDifficulty& GameManager::CurrentDifficulty() const {
    static const GameDifficulty kDefault;
    if (listDifficulty.empty()) return kDefault;
    // A negative step becomes a huge index in this cast, so it gives the last entry, just like a
    // step past the end.
    size_t i = static_cast<size_t>(difficultyCurrent);
    return listDifficulty[i < listDifficulty.size() ? i : listDifficulty.size() - 1];
}

void GameManager::Update() {
    engine::Input& input = engine::Input::Of(engine());
    bool pressed = input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1);
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    bool overUi = core && !core->CheckNoTouchUI();
    if (pressed && !blockInput && gameStateCurrent == GameState::Playing && !overUi) {
        if (levelInstance)
            if (auto* player = levelInstance->GetComponentInChildren<PlayerUpDown>())
                player->TeleportAndAppear();
        // An accepted press is worth one point even when there is no field or character to move.
        ++scoreCurrent;
        if (objTutHand) objTutHand->SetActive(false);
    }
    // The result state stays set for many frames; this latch makes the sound, the saved level and
    // the delayed screen happen on the first of them.
    if (gameComplete) return;
    if (gameStateCurrent == GameState::Lose) {
        blockInput = true;
        gameComplete = true;
        Invoke("ShowLoseUI", kResultDelay);
        PlaySound(static_cast<int>(SoundEffect::LoseGame));
    } else if (gameStateCurrent == GameState::Win) {
        blockInput = true;
        gameComplete = true;
        PlaySound(static_cast<int>(SoundEffect::WinGame));
        if (core && core->UiController() && core->UiController()->UIEmoji)
            core->UiController()->UIEmoji->TurnOnEmoji();
        Invoke("ShowWinUI", kResultDelay);
        // The events keep using startedLevel_, fixed when the game began: a game on set 2 reports
        // level 3, although difficultyBlocksCurrent + 1 is 4 from here on.
        ++difficultyBlocksCurrent;
        engine().prefs().SetInt(kLevelKey, difficultyBlocksCurrent);
    }
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // A quit is reported for a game cut short. After a result gameComplete is true, and Home sends
    // its own event and leaves the state at None, so neither case reports twice.
    bool menuOpen = menuPopup && menuPopup->gameObject()->activeSelf();
    if (!gameComplete && !menuOpen && gameStateCurrent == GameState::Playing)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(startedLevel_ - 1, true);
    // A game that ends on a shared screen is added when the player leaves (whichever of the manager and
    // the menu goes first).
    if (menuPopup)
        menuPopup->UpdateTotalScore();
    else
        AddToTotalScore();
    // A newer manager may have put itself here in its Awake, and that reference has to survive.
    if (instance.get() == this) instance.reset();
}

void GameManager::AddToTotalScore() {
    // The sum stops at the integer limit instead of wrapping to a negative total.
    totalScore = engine::AddSaturated(totalScore, scoreCurrent);
    // Each game's taps reach the total once.
    scoreCurrent = 0;
    engine().prefs().SetInt(kTotalScoreKey, totalScore);
}

void GameManager::StartGame() {
    scoreCurrent = 0;
    difficultyCurrent = 0;
    gameStateCurrent = GameState::Playing;
    wallStatePos = 0.0f;
    gameComplete = false;
    // Starting from the menu goes back to 30 seconds, whatever TryAgain or NextLevel had set.
    moveDurationTime = kFirstRunSeconds;
    if (inGame) inGame->SetActive(true);
    // A game keeps the block-skin set it started with, so its events report one level.
    startedLevel_ = difficultyBlocksCurrent + 1;
    if (Pelican::SDKManager* sdk = Sdk()) sdk->StartLevelEvent(startedLevel_, true);
}

void GameManager::ClearData() {
    gameStateCurrent = GameState::None;
    wallStatePos = 0.0f;
    scoreCurrent = 0;
    difficultyCurrent = 0;
    gameComplete = false;
}

void GameManager::BuildField(bool underManager) {
    if (!level) return;
    // With false the builder gets a null parent, so the field is not a child of the manager.
    engine::SceneObject* field = level(underManager ? transform() : nullptr);
    if (!field) return;
    // The field sits at the manager's place (the playing view here is the screen layer over it).
    field->transform()->setLocalPosition({0, 0, 0});
    field->transform()->setRotation(engine::Quaternion());
    levelInstance = field;
}

void GameManager::DestroyField() {
    if (engine::SceneObject* field = levelInstance.get()) engine().Destroy(field);
    levelInstance.reset();
}

void GameManager::TryAgain() {
    if (menuPopup) menuPopup->UpdateTotalScore();
    ClearData();
    DestroyField();
    BuildField(false);
    moveDurationTime = kLaterRunSeconds;
}

void GameManager::NextLevel() {
    if (menuPopup) menuPopup->UpdateTotalScore();
    ClearData();
    DestroyField();
    // The first step's sprite list sets the count for the whole game, so the steps are expected to
    // have equally many sets.
    int sets =
        listDifficulty.empty() ? kBlockSkinSets : static_cast<int>(listDifficulty.front().blockSkins.size());
    difficultyBlocksCurrent = sets > 0 ? (difficultyBlocksCurrent + 1) % sets : 0;
    // Higher sets get less time: set 0 has 60 seconds, set 3 has 60 - 15 = 45 and set 5 has 35.
    moveDurationTime = kLaterRunSeconds - 5.0f * static_cast<float>(difficultyBlocksCurrent);
    BuildField(true);
}

void GameManager::Home() {
    if (menuPopup) menuPopup->UpdateTotalScore();
    scoreCurrent = 0;
    DestroyField();
    if (inGame) inGame->SetActive(false);
    if (menuPopup) menuPopup->Show();
    BuildField(true);
    gameStateCurrent = GameState::None;
    MenuPopup::ButtonClick();
    if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(startedLevel_ - 1, true);
}

void GameManager::ShowWinUI() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // The emoji that Update turned on at the win is ended before the win screen appears.
    if (core && core->UiController() && core->UiController()->UIEmoji)
        core->UiController()->UIEmoji->DOTweenDone();
    if (winPopup) winPopup->Show(true, true);
    if (Pelican::SDKManager* sdk = Sdk()) sdk->WinLevelEvent(startedLevel_);
}

void GameManager::ShowLoseUI() {
    if (losePopup) losePopup->Show(true);
    // Being caught by the walls is reported as running out of time.
    if (Pelican::SDKManager* sdk = Sdk()) sdk->LoseLevelEvent(startedLevel_, REASON_LOSE::TIME_OUT);
}

void GameManager::ChangeWinCharacter(const engine::SkeletonDataAsset& asset) {
    if (!skeletonGraphic || !asset) return;
    // The asset is assigned before Initialize so that the figure is set up from the new one; an
    // empty asset leaves the old figure in place.
    skeletonGraphic->skeletonDataAsset = asset;
    skeletonGraphic->Initialize(true);
}

void GameManager::PlaySound(int soundEffect) const {
    if (playSound) playSound(soundEffect);
}

}  // namespace SpeedTap::SamoLD
