/*
 * Holds the state of a run and moves it between menu, stages, revive and defeat. StartLevel resets
 * the run and makes the first board; knives and boards then set isWin or isLose, and Update turns
 * these flags into a delayed NextLevel or ShowLoseUI. Score, apples and the list of attached
 * knives are shared here with the board and the icon row, which find the manager through the
 * static instance. High score and apple count are written to the preferences as soon as they
 * change.
 */
#include "minigames/board_arcade/knifehit/GameManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tools/DeveloperMode.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "minigames/board_arcade/knifehit/MenuPopup.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"
#include "minigames/board_arcade/knifehit/SpawnPoint.h"
#include "services/analytics/SDKManager.h"

namespace KnifeHit::SamoLD {

namespace {

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

// A saved index past its list reads as the first entry.
int ClampedIndex(int saved, int count) {
    return saved >= 0 && saved < count ? saved : 0;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    engine::PreferenceStore& prefs = engine().prefs();
    highScore = prefs.GetInt(kHighScoreKey, 0);
    appleCount = prefs.GetInt(kAppleCountKey, 0);
    // The skin lists must be filled before Awake, or the saved choice falls back to 0.
    indexSkinKnife = ClampedIndex(prefs.GetInt(kKnifeSkinKey, 0), knifeSkinData.GetListLength());
    indexSkinBoard = ClampedIndex(prefs.GetInt(kBoardSkinKey, 0), boardSkinData.GetListLength());
    // The names must match the strings given to Invoke in Update.
    RegisterInvokable("NextLevel", [this] { NextLevel(); });
    RegisterInvokable("ShowLoseUI", [this] { ShowLoseUI(); });
    // The main camera is off while this game exists; OnDestroy switches it back on.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    if (uiRevive) {
        engine::Ref<GameManager> self(this);
        uiRevive->OnRevive = [self] {
            if (GameManager* gm = self.get()) gm->Revive();
        };
        uiRevive->OnLose = [self] {
            if (GameManager* gm = self.get()) gm->LoseGame();
        };
    }
}

void GameManager::Start() {
    UpdateHighScoreText();
    UpdateAppleText();
}

void GameManager::Update() {
    // A knife that sticks and one that hits a stuck knife in the same step: the run is lost.
    if (isLose) {
        // Both flags are cleared at once, so the outcome is handled a single time and a
        // simultaneous win cannot start the next stage. Input stays blocked until Continues
        // releases it.
        isLose = false;
        isWin = false;
        blockInput = true;
        Invoke("ShowLoseUI", kStageEndDelay);
    } else if (isWin) {
        isWin = false;
        // The old board breaks at once, while its successor comes only after the delay.
        if (BoardController* board = boardInstance.get()) board->ClearBoard(true);
        Invoke("NextLevel", kStageEndDelay);
    }
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // Leaving counts as quitting only during a live run: not from the menu, not with input blocked
    // and not after the defeat was shown.
    bool menuOpen = !inRun_ || (menuPopup && menuPopup->gameObject()->activeSelf());
    if (!blockInput && !menuOpen && !loseShown_)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(kEventLevel, false);
    // A newer manager may already have taken over the instance and must keep it.
    if (instance.get() == this) instance.reset();
}

const LevelData& GameManager::CurrentLevel() const {
    static const LevelData kDefault;
    if (levelData.empty()) return kDefault;
    return levelData[static_cast<size_t>(levelCurrent) % levelData.size()];
}

void GameManager::StartLevel() {
    if (levelData.empty()) {
        engine::Log::Error("KnifeHit: the stage list is empty; the menu stays.");
        if (menuPopup) menuPopup->Show();
        return;
    }
    inRun_ = true;
    loseShown_ = false;
    isWin = false;
    isLose = false;
    fakeLevelCurrent = 0;
    scoreKnife = 0;
    // The index must be set before the board is made, because the board reads CurrentLevel when it
    // starts.
    levelCurrent = 0;
    if (spawnPoint) spawnPoint->Initialization();
    InstanceBoardCoroutine();
    // Taken before the stage is played, since highScore itself rises during it; LoseGame compares
    // the score with this value.
    currentHighScore = highScore;
    currentCountKnife = CurrentLevel().victoryKnifeCount;
    // A high score of 0 means no knife has ever scored, which marks the player as new.
    if (highScore == 0)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->TutLevelStart(kTutorialId);
    ObserverManager::OnStartUpdateUI();
}

void GameManager::NextLevel() {
    if (levelData.empty()) return;
    ++levelCurrent;
    ++fakeLevelCurrent;
    // After the last stage the list starts over: with 5 stages, index 5 becomes 0 while
    // fakeLevelCurrent goes on to 5.
    if (levelCurrent >= static_cast<int>(levelData.size())) levelCurrent = 0;
    if (spawnPoint) spawnPoint->Initialization();
    InstanceBoardCoroutine();
    currentHighScore = highScore;
    currentCountKnife = CurrentLevel().victoryKnifeCount;
    ObserverManager::OnStartUpdateUI();
}

void GameManager::InstanceBoardCoroutine() {
    if (!boardController) {
        engine::Log::Error("KnifeHit: no board template is set.");
        return;
    }
    BoardController* board = boardController(transform());
    if (!board) return;
    board->transform()->setPosition(boardPos);
    board->transform()->setLocalRotation(engine::Quaternion());
    // Update and HomeButton reach the board through this reference when they clear it.
    boardInstance = board;
    // The board grows in over the next frames: past full size, then back.
    engine::Transform* t = board->transform();
    // From zero width and height the board grows to 1.2 in 0.2 s and settles at 1 in another 0.1
    // s.
    t->setLocalScale({0.0f, 0.0f, 1.0f});
    engine::SequenceHandle grow = engine::Tween::Sequence();
    grow.AppendInterval(0.0f);
    grow.Append(engine::Tweens::DOScale(t, {1.2f, 1.2f, 1.0f}, 0.2f).SetEase(engine::Ease::OutBack));
    grow.Append(engine::Tweens::DOScale(t, {1.0f, 1.0f, 1.0f}, 0.1f).SetEase(engine::Ease::InOutSine));
}

void GameManager::InstanceBoard() {
    InstanceBoardCoroutine();
    currentHighScore = highScore;
}

// Gives one knife back after a revive and releases the input. With 0 of 7 left the count becomes
// 1, and the row shows 7 icons with one lit.
void GameManager::Continues() {
    const LevelData& stage = CurrentLevel();
    if (currentCountKnife < stage.victoryKnifeCount) {
        ++currentCountKnife;
        ObserverManager::OnStartActiveUI(stage.victoryKnifeCount, currentCountKnife);
        // Only a count that was at 0 gets a new knife spawned here, 5 units below the spawn point.
        if (currentCountKnife == 1 && spawnPoint)
            spawnPoint->SpawnKnifeAtPosition(spawnPoint->transform()->position() + engine::Vector3{0, -5, 0},
                                             true);
    }
    // Released even when the count was already full and no knife was added.
    blockInput = false;
}

void GameManager::Revive() {
    Continues();
}

void GameManager::ShowLoseUI() {
    // While isRevive is set, or without a revive panel, a loss leads straight to defeat.
    if (isRevive || !uiRevive) {
        LoseGame();
        return;
    }
    isRevive = true;
    uiRevive->Show(true, true);
}

void GameManager::LoseGame() {
    // Popup and loss event come at most once per run; StartLevel clears the flag.
    if (loseShown_) return;
    loseShown_ = true;
    if (losePopup) {
        losePopup->Init(scoreKnife, currentHighScore, scoreKnife >= currentHighScore);
        losePopup->Show(true);
    }
    // A lost run is reported as a loss.
    if (Pelican::SDKManager* sdk = Sdk()) sdk->LoseLevelEvent(kEventLevel, REASON_LOSE::STUCK_LEVEL);
}

void GameManager::Home() {
    if (spawnPoint) spawnPoint->DestroyKnifeCurrent();
    // OnDestroy takes this as the menu being open, so no second quit event follows the one from
    // HomeButton.
    inRun_ = false;
    if (menuPopup) menuPopup->Show();
}

void GameManager::HomeButton() {
    // A pending NextLevel or ShowLoseUI would otherwise still fire over the menu.
    CancelInvoke();
    if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(kEventLevel, false);
    // Done before ClearBoard, which then finds an empty list and throws no knives; passing false
    // also leaves out the break sound and the broken board.
    DestroyAllKnife();
    if (BoardController* board = boardInstance.get()) board->ClearBoard(false);
    Home();
    ButtonClick();
}

void GameManager::DestroyAllKnife() {
    for (auto& knife : attachedKnives)
        if (engine::SceneObject* k = knife.get()) engine().Destroy(k);
    attachedKnives.clear();
}

void GameManager::UpdateHighScore() {
    // Runs after every scored knife, so a record is saved even if the run is cut short.
    if (scoreKnife < highScore) return;
    highScore = scoreKnife;
    engine().prefs().SetInt(kHighScoreKey, highScore);
    UpdateHighScoreText();
}

void GameManager::UpdateHighScoreText() {
    if (textHighScore) textHighScore->setText("High Score\n" + std::to_string(highScore));
}

void GameManager::UpdateAppleText() {
    if (appleCountText) appleCountText->setText(std::to_string(appleCount));
}

void GameManager::AddApple() {
    ++appleCount;
    UpdateAppleText();
    engine().prefs().SetInt(kAppleCountKey, appleCount);
}

// Must be called before the first knife scores, because UpdateHighScore then lifts highScore above
// 0 and nothing is reported.
void GameManager::FinishTut() {
    if (highScore == 0)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->TutLevelComplete(kTutorialId, "clicked");
}

// Besides returning the sprite name, stores the skin's sounds and hit effect for the board's later
// hits and break.
std::string GameManager::SetSkinBoard() {
    const BoardSkin& skin = boardSkinData.GetBoardSkin(indexSkinBoard);
    boardContactSoundEffect = skin.boardContact;
    boardBreakSoundEffect = skin.boardBreak;
    particleType = skin.hitEffect;
    return skin.boardSkinIcon;
}

std::string GameManager::SetSkinKnife() const {
    return knifeSkinData.GetBoardSkin(indexSkinKnife).boardSkinIcon;
}

void GameManager::Cheat() {
    // Outside developer mode the stored apple count is left untouched.
    if (!Tools::DeveloperMode::Require("KnifeHit apple cheat")) return;
    engine().prefs().SetInt(kAppleCountKey, 1000);
    appleCount = engine().prefs().GetInt(kAppleCountKey, 0);
    UpdateAppleText();
}

bool GameManager::IsAttached(const engine::SceneObject* knife) const {
    for (const auto& k : attachedKnives)
        if (k.get() == knife) return true;
    return false;
}

void GameManager::PlaySound(MiniGame::HorseRacing::SoundEffect sound) const {
    // The sound, effect and vibration hooks are optional; an unset one is skipped.
    if (playSound) playSound(sound);
}

void GameManager::PlayEffect(ParticleType type, engine::Vector3 position) const {
    if (playEffect) playEffect(type, position);
}

void GameManager::Vibrate(int milliseconds) const {
    if (vibrate) vibrate(milliseconds);
}

void GameManager::ButtonClick() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace KnifeHit::SamoLD
