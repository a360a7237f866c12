/*
 * Turns one tap into a chain of tweens: strike, drilling, then a new plank or the end of the game.
 * Tap judges the hit and locks input through isStopGame; completion callbacks start the next step,
 * and BackUp is the step that resumes the sweep and unlocks input. WinGame and LoseGame share
 * isGameDone, so the first result stands, even when TimeUp comes in the middle of a drilling.
 */
#include "minigames/challenge/tapcorrect/TapCorrectManagerDrill.h"

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapCorrectTiming.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TapCorrect {

namespace {
constexpr float kToStop = 0.35f;
constexpr float kDrilling = 1.5f;
// A miss covers the whole way to pointMoveDownFalse in this one move; a hit takes kToStop plus
// kDrilling, 1.85 s, to reach the same point.
constexpr float kDrillMissStrike = 0.4f;
}  // namespace

void TapCorrectManagerDrill::Tap() {
    isStopGame = true;
    doMoveLoop.Pause();
    // Judged after the sweep is paused, so the strike starts from the place where the tap was
    // judged.
    bool hit = OnMark(kTolerance);
    engine::Ref<TapCorrectManagerDrill> self = this;
    if (!hit) {
        engine::Tweens::DOMove(pointDrill->transform(), pointMoveDownFalse->transform()->position(),
                               kDrillMissStrike)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
                // The callback tests its Ref first, as the manager may be gone by the time the
                // tween ends.
                if (!self) return;
                if (!self->freePlay_) {
                    if (self->game && self->game->missionTime) self->game->missionTime->SetStopTime();
                    self->LoseGame();
                    return;
                }
                self->BackUp();
            });
        return;
    }
    if (objFakeSelect) objFakeSelect->SetActive(false);
    engine::Tweens::DOMove(pointDrill->transform(), pointMoveDownTrue->transform()->position(), kToStop)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (self) self->Drill();
        });
}

void TapCorrectManagerDrill::Drill() {
    if (soundAll) soundAll->PlayFxSound(0);
    doVibraDrill.Kill();
    doVibraDrill = engine::Tweens::DOShakePosition(pointDrill->transform(), kDrilling, 0.05f, 20);
    // Screw and drill sink together: with the points placed by BuildDrill, the drill goes from 2
    // to 3 units below pointMoveUp, and the screw drops the same 1 unit in the same linear 1.5 s.
    if (pointNail)
        engine::Tweens::DOMove(pointNail->transform(), {0, -1, 0}, kDrilling)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
    if (nailWoodNow) nailWoodNow->PlayActionMove();
    if (fxKhoan) fxKhoan->Play();
    game->Vibrate(kHitVibrationMs);
    engine::Ref<TapCorrectManagerDrill> self = this;
    engine::Tweens::DOMove(pointDrill->transform(), pointMoveDownFalse->transform()->position(), kDrilling)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            TapCorrectManagerDrill& m = *self;
            if (m.fxKhoan) m.fxKhoan->Stop();
            if (m.soundAll) m.soundAll->PlayFxSound(1);
            if (!m.freePlay_) {
                engine::Tweens::DOMove(m.pointDrill->transform(), m.pointMoveUp->transform()->position(),
                                       kBack);
                m.WinGame();
                return;
            }
            if (m.missionCount) m.missionCount->CheckMissionDone();
            m.ChangeNailWood();
            m.BackUp();
        });
}

void TapCorrectManagerDrill::BackUp() {
    engine::Ref<TapCorrectManagerDrill> self = this;
    engine::Tweens::DOMove(pointDrill->transform(), pointMoveUp->transform()->position(), kBack)
        .OnComplete([self] {
            if (!self) return;
            // Local zero is pointMoveUp itself, the drill's parent in BuildDrill; setting it
            // removes any leftover offset before the sweep resumes.
            self->pointDrill->transform()->setLocalPosition({0, 0, 0});
            self->doMoveLoop.Play();
            self->isStopGame = false;
        });
}

void TapCorrectManagerDrill::ChangeNailWood() {
    ChangePiece({-8, 0, 0}, {8, -4.33f, 0}, [this] {
        // Drill lowers pointNail, so it has to follow nailWoodNow to the new plank; otherwise the
        // next drilling would still push the old screw.
        pointNail = nailWoodNow->pointNail;
        Pelican::PelicanAdManager::ShowInterstitialInGame("inter_ingame");
        ChallengeGame::CountPlayed();
    });
}

void TapCorrectManagerDrill::WinGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    game->Win(0);
}

void TapCorrectManagerDrill::LoseGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    doMoveLoop.Pause();
    if (game->missionTime) game->missionTime->SetStopTime();
    game->Lose(1);
}

}  // namespace Challenge::TapCorrect
