/*
 * Drives one spawned level from its start to its won or lost look. On Start it hands its mission
 * line to GameManager and decides whether the tutorial hint stays visible. Update then polls
 * GameManager's isWin and isLose, and after kViewDelay ShowWin or ShowLose swaps the playing
 * object for the matching end object. Hint requests come in through LevelManager's static event,
 * to which the level listens while enabled.
 */
#include "minigames/board_arcade/drawstickman/LevelController.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "services/analytics/SDKManager.h"

namespace DrawStickMan::SamoLD {

void LevelController::Awake() {
    RegisterInvokable("ShowWin", [this] { ShowWin(); });
    RegisterInvokable("ShowLose", [this] { ShowLose(); });
}

void LevelController::OnEnable() {
    // The event is static and can outlive this level, so the callback holds a reference it can
    // test instead of a bare pointer.
    engine::Ref<LevelController> self(this);
    subscription_ = LevelManager::OnShowTutorial.Subscribe([self](bool show) {
        if (self) self->ShowTutorial(show);
    });
}

void LevelController::OnDisable() {
    LevelManager::OnShowTutorial.Unsubscribe(subscription_);
    subscription_ = 0;
}

void LevelController::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->mission = missionLevel;
        gm->UpdateMission();
    }
    // Stored level 0 is the first level: its hint stays as built and the tutorial start is
    // reported. On later levels, or without a GameManager, the hint is hidden.
    if (gm && gm->LevelNow() <= 0) {
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->TutLevelStart(kTutorialId);
    } else if (tutorialHint) {
        tutorialHint->SetActive(false);
    }
}

void LevelController::Update() {
    GameManager* gm = GameManager::Instance();
    // The flags stay set for many frames, so viewPending_ keeps the view from being scheduled
    // again on each of them.
    if (!gm || isEndGame || viewPending_) return;
    if (gm->isWin) {
        viewPending_ = true;
        Invoke("ShowWin", kViewDelay);
        LevelManager::ShowTutorial(false);
    } else if (gm->isLose) {
        viewPending_ = true;
        Invoke("ShowLose", kViewDelay);
        LevelManager::ShowTutorial(false);
    }
}

void LevelController::OnDestroy() {
    LevelManager::OnShowTutorial.Unsubscribe(subscription_);
    LevelManager* levels = LevelManager::Instance();
    GameManager* gm = GameManager::Instance();
    bool skipping = levels && levels->skipLevel;
    // Leaving an undecided level counts as quitting. A skip also destroys an undecided level, but
    // LevelManager raises skipLevel first, so no quit is sent for it.
    if (!isEndGame && !skipping && gm)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(gm->LevelNow(), 1);
    // The mark covers one skip; the next level to be destroyed must not inherit it.
    if (levels) levels->skipLevel = false;
}

void LevelController::ShowWin() {
    if (isEndGame) return;
    if (gamePlay) gamePlay->SetActive(false);
    if (gameWin) gameWin->SetActive(true);
    isEndGame = true;
    LevelManager::ShowTutorial(false);
}

void LevelController::ShowLose() {
    if (isEndGame) return;
    LevelManager::ShowTutorial(false);
    if (gamePlay) gamePlay->SetActive(false);
    if (gameLose) gameLose->SetActive(true);
    isEndGame = true;
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // Without player data the sound counts as off, so the lose sound is stopped then too.
    if (loseSound && !(data && data->GetSoundSetting())) loseSound->Stop();
}

void LevelController::ShowTutorial(bool isShow) {
    if (tutorialHint) tutorialHint->SetActive(isShow);
    GameManager* gm = GameManager::Instance();
    // On the first level, hiding the hint is what reports the tutorial step as complete.
    if (!isShow && gm && gm->LevelNow() <= 0)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->TutLevelComplete(kTutorialId, "draw");
}

}  // namespace DrawStickMan::SamoLD
