/*
 * Runs a level from camera set-up to win screen and shows short character reactions along the way.
 * Awake registers the instance and sets up the camera; Start resets the hearts and calls
 * StartLevel, at once or a frame later. From there control moves by events: AdvanceTask listens to
 * one task, activates it, and is called again by that task's OnComplete until the list is used up.
 * WinRoutine then stores the next level, waits, shows the win screen and hands the result to the
 * gameplay manager.
 */
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellTask.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Moravind {

void S_EmotionController::ToggleReaction(TypeEmote emote) {
    engine::SceneObject* next = nullptr;
    if (emote == TypeEmote::ANGRY) next = angryReaction.get();
    if (emote == TypeEmote::LOVE) next = loveReaction.get();
    if (!next) return;
    // A pending hide is cancelled first: if the same reaction is asked for again after 1 s, the
    // old timer would otherwise hide it 0.5 s later.
    if (hide_.id != 0) StopCoroutine(hide_);
    if (currentReaction) currentReaction->SetActive(false);
    next->SetActive(true);
    currentReaction = next;
    hide_ = StartCoroutine(HideLater(next));
}

engine::Routine S_EmotionController::HideLater(engine::Ref<engine::SceneObject> reaction) {
    co_await Pelican::Yielders::Get(1.5f);
    if (reaction) reaction->SetActive(false);
    // Cleared so that the next ToggleReaction does not try to stop a routine that has ended.
    hide_ = {};
}

namespace {

// Calling this also writes the game manager's sub mode, taken from the minigame being played; the
// fixed name is used without a game manager.
const std::string& ModeName() {
    static const std::string name = "LVL_MORAVIND";
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) {
        gm->SetCurrentSubModePlaying(std::string(ToString(gm->CurrentMinigamePlaying)));
        return gm->CurrentSubModePlaying();
    }
    return name;
}

}  // namespace

void MoravellLevelManager::Awake() {
    instance_ = this;
    SetupCamera();
}

void MoravellLevelManager::OnDestroy() {
    // A newer manager may have registered before this one is destroyed; its registration must
    // stay.
    if (instance_ == this) instance_ = nullptr;
}

void MoravellLevelManager::SetupCamera() {
    if (!levelCamera) {
        engine::Log::Warning("--- MISSING CAMERA REFERENCE!!!! ---");
        return;
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm || !gm->mainCamera) {
        engine::Log::Warning("--- NO GAME MANAGER INSTANCE DETECTED!!!! ---");
        return;
    }
    // The level camera is a template: it is switched off, and its projection and pose go to the
    // main camera. The pose is copied even when the main camera's object has no Camera component.
    if (levelCamera->gameObject()->activeSelf()) levelCamera->gameObject()->SetActive(false);
    auto* main = gm->mainCamera->gameObject()->GetComponent<engine::Camera>();
    if (main) {
        main->orthographic = levelCamera->orthographic;
        main->orthographicSize = levelCamera->orthographicSize;
    }
    gm->mainCamera->transform()->setPosition(levelCamera->transform()->position());
    gm->mainCamera->transform()->setRotation(levelCamera->transform()->rotation());
}

void MoravellLevelManager::Start() {
    heart = maxHeart;
    gameplayManager = MoravindGameplayManager::Instance();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (UiBrain::Instance()) {
        if (gm && gm->UiController()) {
            if (gm->UiController()->uiInGameNormal) gm->UiController()->uiInGameNormal->Show(false, true);
            gm->UiController()->OpenLoading(false);
        }
        StartLevel();
    } else {
        StartCoroutine(StartNextFrame());
    }
    LoadManager* loader = LoadManager::Instance();
    int id = loader ? loader->CurrentLevelIndex() : 0;
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(id, 1), ModeName());
}

engine::Routine MoravellLevelManager::StartNextFrame() {
    co_await engine::NextFrame();
    StartLevel();
}

void MoravellLevelManager::StartLevel() {
    if (UiBrain* brain = UiBrain::Instance()) {
        if (brain->uiMoravindIngame) brain->uiMoravindIngame->Show(true, true);
        if (gameplayManager) gameplayManager->StartLevelTimer();
    }
    // Minus one makes AdvanceTask skip the clean-up of a finished task and move on to index 0.
    currentTaskIndex_ = -1;
    showAdsFirst = false;
    isWinGame = false;
    AdvanceTask();
}

void MoravellLevelManager::AdvanceTask() {
    if (currentTaskIndex_ >= 0 && currentTaskIndex_ < static_cast<int>(tasks.size())) {
        MoravellTask* done = tasks[static_cast<size_t>(currentTaskIndex_)].get();
        if (done) {
            // The listener goes, so a task that is reverted and completed again cannot advance the
            // level twice.
            done->OnComplete.Remove(token_);
            if (useHeart && !done->ignoreEmotion && emotionCtrl) emotionCtrl->ToggleReaction(TypeEmote::LOVE);
        }
    }
    // Must come before Activate, whose DoLimitSender may fill the list for the new task.
    validSenders.clear();
    ++currentTaskIndex_;
    if (currentTaskIndex_ < static_cast<int>(tasks.size())) {
        MoravellTask* next = tasks[static_cast<size_t>(currentTaskIndex_)].get();
        if (!next) {
            AdvanceTask();
            return;
        }
        engine::Ref<MoravellLevelManager> self = this;
        // Subscribed before Activate, so a task that completes while it is being activated still
        // advances the level.
        token_ = next->OnComplete.Add([self] {
            if (self) self->AdvanceTask();
        });
        next->Activate();
        return;
    }
    if (isWinGame) return;
    isWinGame = true;
    // The countdown stops with the last task: the time left cannot run out before the win screen.
    if (gameplayManager && gameplayManager->Timer()) gameplayManager->Timer()->PauseCounting();
    StartCoroutine(WinRoutine());
}

engine::Routine MoravellLevelManager::WinRoutine() {
    LoadManager* loader = LoadManager::Instance();
    int id = loader ? loader->CurrentLevelIndex() : 0;
    int count = loader && loader->DataAllLevels()
                    ? static_cast<int>(loader->DataAllLevels()->arrAllLevels.size())
                    : 0;
    // Wraps to the first level: with 8 levels, index 2 gives 3 and index 7 gives 0. An empty or
    // unavailable list gives 0 too.
    int next = id + 1 < count ? id + 1 : 0;
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(id, 1), ModeName());
    QuilloDataManager::SetInt(QuilloDataManager::kContinueLevelNext, next);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->UiController() && gm->UiController()->UIEmoji) gm->UiController()->UIEmoji->TurnOnEmoji();
    co_await Pelican::Yielders::Get(kWinScreenAfter);
    if (UiBrain* brain = UiBrain::Instance())
        if (brain->uiWin) brain->uiWin->Show(true, true);
    // Endgame rates the elapsed time, which AdvanceTask froze by pausing the timer, so the wait
    // above costs no stars.
    if (gameplayManager) gameplayManager->Endgame(LevelResult::Win);
}

void MoravellLevelManager::AddValidSender(InteractSender* sender) {
    validSenders.push_back(sender);
}

// An empty list means no restriction: each sender passes until a task adds one.
bool MoravellLevelManager::CheckSender(InteractSender* sender) const {
    if (validSenders.empty()) return true;
    return std::any_of(validSenders.begin(), validSenders.end(),
                       [sender](const engine::Ref<InteractSender>& s) { return s.get() == sender; });
}

void MoravellLevelManager::DoDamage() {
    if (!useHeart) return;
    --heart;
    if (emotionCtrl) emotionCtrl->ToggleReaction(TypeEmote::ANGRY);
}

}  // namespace Quillo::Moravind
