/*
 * Ties one circle level to the game's result. Start loads the stored level, builds it and hands it
 * a callback; when that callback reports the pour done, OnDrawDone stops the countdown and
 * ResultAfter reads isWin a second later. A time-out sets isTimeOut, which blocks both of those
 * steps, so the pour can't settle a round that has already run out.
 */
#include "minigames/challenge/drawline/LevelManagerDraw.h"

#include <algorithm>

#include "core/data/SaveStep.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/drawline/LevelController.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::DrawLine {

// A stored level outside 1 to 12 falls back to 1, so a 0 or a 13 does not reach buildLevel as a
// bad index.
int LevelManagerDraw::LoadCurrentLevel() const {
    int level = engine().prefs().GetInt(kLevelKey, 1);
    return level < 1 || level > kLevelCount ? 1 : level;
}

void LevelManagerDraw::SaveLevel(int level) {
    engine().prefs().SetInt(kLevelKey, level);
}

void LevelManagerDraw::Start() {
    Ins = this;
    if (!game) return;
    engine::Ref<LevelManagerDraw> self = this;
    game->Begin([self] {
        if (self) self->OnTimeOut();
    });
    isChallenge = game->isChallenge;
    currentLvl = LoadCurrentLevel();
    currentLevel = buildLevel ? buildLevel(gameObject(), currentLvl - 1) : nullptr;
    if (currentLevel) {
        // The callback is set before Init, so the level has it from the moment it is set up.
        currentLevel->ActDrawDone = [self] {
            if (self) self->OnDrawDone();
        };
        currentLevel->Init();
    }
    isTimeOut = false;
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(currentLvl, true);
    game->state = ChallengeGame::PlayState::Playing;
}

void LevelManagerDraw::OnDestroy() {
    if (Ins.get() == this) Ins = nullptr;
}

void LevelManagerDraw::StopCountdown() {
    if (game && game->missionTime) game->missionTime->SetStopTime();
}

void LevelManagerDraw::OnTimeOut() {
    isTimeOut = true;
    if (game) game->EndByTimeOut();
}

void LevelManagerDraw::OnDrawDone() {
    if (isTimeOut || !game || game->IsEnded()) return;
    StopCountdown();
    StartCoroutine(ResultAfter(1.0f));
}

engine::Routine LevelManagerDraw::ResultAfter(float seconds) {
    co_await Pelican::Yielders::Get(seconds);
    if (isTimeOut || !game || !currentLevel) co_return;
    if (currentLevel->isWin) {
        // The finished level is set aside because currentLvl moves on before the save: after level
        // 12, 1 is stored while Win gets 12 outside a challenge.
        int won = currentLvl;
        currentLvl = NextLevel(currentLvl);
        // The next level is kept at the win; the win screen follows after its delay.
        Pelican::SaveStep::Run("Draw line win", [this] { SaveLevel(currentLvl); });
        game->Win(isChallenge ? 0 : won);
    } else {
        game->Lose(currentLvl);
    }
}

}  // namespace Challenge::DrawLine
