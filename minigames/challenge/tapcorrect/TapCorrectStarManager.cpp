/*
 * Plays out one strike of the swept tool and what follows from it. Tap freezes the sweep, judges
 * the stop at once and sends the tool down; when that tween lands, it leads to a loss, a return to
 * the sweep, a win or a fresh piece. isStopGame holds presses back from the tap until the tool is
 * over the mark's piece again, and isGameDone lets just the first ending take effect.
 */
#include "minigames/challenge/tapcorrect/TapCorrectStarManager.h"

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapCorrectTiming.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TapCorrect {

namespace {
// Seconds from the strike landing to the win or the next piece. With a hit's strike of 1.0 s, a
// win comes 1.4 s after the tap.
constexpr float kAfterHit = 0.4f;
}  // namespace

void TapCorrectStarManager::Tap() {
    isStopGame = true;
    doMoveLoop.Pause();
    // Judged before the strike starts: the result depends on pointMoveUp, which the pause has just
    // stopped, and not on the tool's way down.
    bool hit = OnMark(disCheck);
    if (hit && objFakeSelect) objFakeSelect->SetActive(false);
    engine::Ref<TapCorrectStarManager> self = this;
    engine::Tweens::DOMove(pointDrill->transform(), pointMoveDown->transform()->position(),
                           hit ? kHitStrike : kMissStrike)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, hit] {
            if (!self) return;
            TapCorrectStarManager& m = *self;
            if (!hit) {
                if (!m.freePlay_) {
                    if (m.game && m.game->missionTime) m.game->missionTime->SetStopTime();
                    m.LoseGame();
                    return;
                }
                // A miss in free play costs nothing but time. The sweep is still paused, so
                // pointMoveUp is a fixed target, and the loop then carries on from where it
                // stopped.
                engine::Tweens::DOMove(m.pointDrill->transform(), m.pointMoveUp->transform()->position(),
                                       kBack)
                    .OnComplete([self] {
                        if (!self) return;
                        self->doMoveLoop.Play();
                        self->isStopGame = false;
                    });
                return;
            }
            if (m.soundAll) m.soundAll->PlayFxSound(0);
            m.pointDrill->SetActive(false);
            if (m.vfxBuff) m.vfxBuff->Play();
            if (m.nailWoodNow) {
                // The swept tool is hidden and the plank's own nail shown in its place, so the
                // nail can leave with the plank.
                if (m.nailWoodNow->pointNail) m.nailWoodNow->pointNail->SetActive(true);
                m.nailWoodNow->PlayActionMove();
            }
            m.game->Vibrate(kHitVibrationMs);
            if (!m.freePlay_) {
                m.StartCoroutine(TapSceneParts::After(kAfterHit, [self] {
                    if (self) self->WinGame();
                }));
                return;
            }
            ChallengeGame::CountPlayed();
            m.StartCoroutine(TapSceneParts::After(kAfterHit, [self] {
                if (!self) return;
                if (self->missionCount) self->missionCount->CheckMissionDone();
                if (self->isNeedle)
                    self->ChangeNeedle();
                else
                    self->ChangeNailWood();
                Pelican::PelicanAdManager::ShowInterstitialInGame("inter_ingame");
            }));
        });
}

void TapCorrectStarManager::ChangeNailWood() {
    // Start and offset add up to the resting place: x goes from 8 to 0 while y stays at 2.52.
    ChangePiece({-8, 0, 0}, {8, 2.52f, 0}, [this] { ToolBack(); });
}

void TapCorrectStarManager::ChangeNeedle() {
    // The needle's piece comes from below: y goes from -10.605 to -0.605.
    ChangePiece({0, 10, 0}, {-2.07f, -10.605f, 0}, [this] { ToolBack(); });
}

void TapCorrectStarManager::ToolBack() {
    pointDrill->SetActive(true);
    pointDrill->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(pointDrill->transform(), 1.0f, 0.2f);
    // The strike left the tool down at pointMoveDown; zero puts it back on its sweeping parent.
    pointDrill->transform()->setLocalPosition({0, 0, 0});
    doMoveLoop.Restart();
    isStopGame = false;
}

void TapCorrectStarManager::WinGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    engine::Ref<MissionCount> count = missionCount;
    game->Win(0);
    StartCoroutine(TapSceneParts::After(game->winDelay, [count] {
        if (count) count->gameObject()->SetActive(false);
    }));
}

void TapCorrectStarManager::LoseGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    game->Lose(1);
    isStopGame = true;
}

void TapCorrectStarManager::LoseTime() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    // Time can run out in mid-sweep, whereas the other two endings follow a tap that has already
    // paused the loop.
    doMoveLoop.Pause();
    game->EndByTimeOut();
}

}  // namespace Challenge::TapCorrect
