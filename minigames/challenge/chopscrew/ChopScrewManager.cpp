/*
 * Runs a round in which taps strike nails on a sliding plank before a timer ends it. Start
 * launches the timer and the slide together; Update hands the striking spot to dadNails and swings
 * the hammer. NailStruck reports a strike to missionCount, whose ActionMissionDone leads to
 * WinGame. WinGame and LoseCheck share isGameDone, so the first of them settles the round.
 */
#include "minigames/challenge/chopscrew/ChopScrewManager.h"

#include "core/kits/MissionCount.h"
#include "core/kits/SoundAll.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/chopscrew/DadNails.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::ChopScrew {

namespace {
constexpr int kStrikeVibrationMs = 50;
}

void ChopScrewManager::Start() {
    if (!game) return;
    game->Begin({});
    game->loseDelay = 0.0f;
    engine::Ref<ChopScrewManager> self = this;
    // The timer isn't cancelled by a win; LoseCheck then returns at once.
    StartCoroutine(TapSceneParts::After(kLoseAfter, [self] {
        if (self) self->LoseCheck();
    }));
    if (missionCount) {
        missionCount->Init(false);
        missionCount->ActionMissionDone = [self] {
            if (self) self->WinGame();
        };
    }
    if (dadNails) {
        // 40 units in 10 s is a steady 4 units per second, so the slide outlasts the nine-second
        // limit.
        engine::Tweens::DOLocalMoveX(dadNails->transform(), kSlideTo, kSlideSeconds)
            .SetEase(engine::Ease::Linear);
        dadNails->Init(this);
    }
    if (!game->isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    game->state = ChallengeGame::PlayState::Playing;
}

void ChopScrewManager::Update() {
    // A tap during a swing is dropped. The swing takes 0.1 s down and 0.2 s back, so taps count at
    // most about every 0.3 s.
    if (!game || isStopGame || isGameDone || IsSwinging() || !game->PressedInGame()) return;
    // The nail is judged at the tap, not when the hammer lands 0.1 s later.
    if (dadNails && pointCheckNails) dadNails->CheckNails(pointCheckNails->transform()->localPosition());
    engine::Ref<ChopScrewManager> self = this;
    swing_ = engine::Tweens::DOLocalRotate(pointHammer->transform(), {0, 0, -42}, 0.1f).OnComplete([self] {
        // The return stroke replaces swing_, so IsSwinging stays true until the hammer is back up.
        if (self)
            self->swing_ = engine::Tweens::DOLocalRotate(self->pointHammer->transform(), {0, 0, 0}, 0.2f);
    });
}

void ChopScrewManager::NailStruck() {
    if (soundAll) soundAll->PlayFxSound(0);
    if (fxMetal) fxMetal->Play();
    if (missionCount) missionCount->CheckMissionDone();
    if (game) game->Vibrate(kStrikeVibrationMs);
}

void ChopScrewManager::LoseCheck() {
    if (isGameDone || !game) return;
    isStopGame = true;
    isGameDone = true;
    game->Lose(1);
}

void ChopScrewManager::WinGame() {
    if (isGameDone || !game) return;
    isStopGame = true;
    isGameDone = true;
    game->Win(1);
}

}  // namespace Challenge::ChopScrew
