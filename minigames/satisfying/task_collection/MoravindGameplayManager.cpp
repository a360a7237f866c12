/*
 * Ties the countdown to the level's start, end and screens. Start hooks TimesUp to the timer,
 * Update feeds it frame time, and the level managers call StartLevelTimer and later Endgame.
 * Endgame stops the clock, raises the level events and, on a win, stores the star rating; running
 * out of time just swaps screens.
 */
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"

#include "engine/core/Engine.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/LoadingAnim.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "minigames/satisfying/task_collection/UiTimesUp.h"

namespace Quillo::Moravind {

void MoravindGameplayManager::Start() {
    engine::Ref<MoravindGameplayManager> self = this;
    if (timer)
        timer->OnTimesUp = [self] {
            if (self) self->TimesUp();
        };
}

void MoravindGameplayManager::Update() {
    if (timer) timer->UpdateTimer(engine().time().deltaTime);
}

void MoravindGameplayManager::StartLevelTimer() {
    // The assigned loader wins; the shared instance is the fallback, as in Endgame.
    LoadManager* loader = loadManager ? loadManager.get() : LoadManager::Instance();
    if (timer && loader) timer->StartCounting(loader->CurrentLevelInfo().levelBaseTime);
}

void MoravindGameplayManager::TimesUp() {
    UiBrain* brain = UiBrain::Instance();
    if (!brain) return;
    if (brain->uiMoravindIngame) brain->uiMoravindIngame->Show(false, true);
    if (brain->uiTimesUp) brain->uiTimesUp->Show(true, true);
}

void MoravindGameplayManager::Endgame(LevelResult levelResult) {
    // StopCounting zeroes the time left but not the elapsed time, which the star rating below
    // needs.
    if (timer) timer->StopCounting();
    EventManager* events = EventManager::Instance();
    // The end event precedes the win or lose event.
    if (events) events->EmitOnLevelEnd();
    if (UiBrain* brain = UiBrain::Instance())
        if (brain->uiMoravindIngame) brain->uiMoravindIngame->Show(false, true);
    if (levelResult == LevelResult::Lose) {
        if (events) events->EmitOnLevelLose();
        return;
    }
    // Any other result ends here, after the level-end event.
    if (levelResult != LevelResult::Win) return;
    if (events) events->EmitOnLevelWin();
    LoadManager* loader = loadManager ? loadManager.get() : LoadManager::Instance();
    if (!loader || !timer) return;
    const LevelInfo& level = loader->CurrentLevelInfo();
    int stars = StarDataManager::CalculateStars(timer->ElapsedTime(), level.levelBaseTime);
    // Stores a better result only: with 2 stars kept, a 1-star win changes nothing and 3 stars
    // replace them.
    if (StarDataManager::GetLevelStar(level.levelId) < stars)
        StarDataManager::SetLevelStar(level.levelId, stars);
}

void LevelManager::Start() {
    gameplayManager = MoravindGameplayManager::Instance();
    engine::Ref<LevelManager> self = this;
    UiBrain* brain = UiBrain::Instance();
    if (brain && brain->uiLoadingWithAnim) {
        // The countdown waits for the iris to finish; the reference is checked because this
        // component may be gone by then.
        brain->uiLoadingWithAnim->Disappear([self] {
            if (self) self->StartLevel();
        });
        return;
    }
    StartLevel();
}

void LevelManager::StartLevel() {
    if (UiBrain* brain = UiBrain::Instance())
        if (brain->uiMoravindIngame) brain->uiMoravindIngame->Show(true, true);
    if (gameplayManager) gameplayManager->StartLevelTimer();
}

void LevelManager::Endgame(LevelResult result) {
    if (gameplayManager) gameplayManager->Endgame(result);
}

void FodderLevelManager::Start() {
    // Finds the manager but starts no countdown; that takes a call to StartLevel.
    gameplayManager = MoravindGameplayManager::Instance();
}

void FodderLevelManager::StartLevel() {
    if (gameplayManager) gameplayManager->StartLevelTimer();
}

void FodderLevelManager::Endgame(LevelResult result) {
    if (gameplayManager) gameplayManager->Endgame(result);
}

}  // namespace Quillo::Moravind
