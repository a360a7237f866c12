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
constexpr float kDrillMissStrike = 0.4f;
}  // namespace

void TapCorrectManagerDrill::Start() {
    if (!game) return;
    engine::Ref<TapCorrectManagerDrill> self = this;
    game->Begin([self] {
        if (self) self->LoseGame();
    });
    freePlay_ = !game->isChallenge;
    if (pointMoveUp) {
        pointMoveUp->transform()->setLocalPosition(
            {-sweepHalfWidth, pointMoveUp->transform()->localPosition().y, 0});
        doMoveLoop = engine::Tweens::DOLocalMoveX(pointMoveUp->transform(), sweepHalfWidth, sweepSeconds)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetEase(engine::Ease::Linear);
    }
    if (freePlay_) {
        if (missionCount) missionCount->OnlyCount();
        if (objFakeSelect) objFakeSelect->SetActive(false);
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    } else {
        if (missionCount) missionCount->gameObject()->SetActive(false);
        if (objFakeSelect && game->HasWon()) objFakeSelect->SetActive(false);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void TapCorrectManagerDrill::Update() {
    if (!game || isStopGame || isGameDone || !game->PressedInGame()) return;
    Tap();
}

void TapCorrectManagerDrill::Tap() {
    isStopGame = true;
    doMoveLoop.Pause();
    bool hit = pointMoveUp && pointCheck &&
               TapSceneParts::IsHit(pointMoveUp->transform()->position(), pointCheck->transform()->position(),
                                    kTolerance);
    engine::Ref<TapCorrectManagerDrill> self = this;
    if (!hit) {
        engine::Tweens::DOMove(pointDrill->transform(), pointMoveDownFalse->transform()->position(),
                               kDrillMissStrike)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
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
            self->pointDrill->transform()->setLocalPosition({0, 0, 0});
            self->doMoveLoop.Play();
            self->isStopGame = false;
        });
}

void TapCorrectManagerDrill::ChangeNailWood() {
    if (!buildNailWood) return;
    const engine::Vector3 offset{-8, 0, 0};
    if (nailWoodNow)
        engine::Tweens::DOMove(nailWoodNow->transform(), offset, kSlide)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
    nailWoodNew = buildNailWood(gameObject());
    if (nailWoodNew->objFakeSelect) nailWoodNew->objFakeSelect->SetActive(false);
    nailWoodNew->transform()->setPosition({8, -4.33f, 0});
    engine::Ref<TapCorrectManagerDrill> self = this;
    engine::Tweens::DOMove(nailWoodNew->transform(), offset, kSlide)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            TapCorrectManagerDrill& m = *self;
            if (m.nailWoodNow) m.engine().Destroy(m.nailWoodNow->gameObject());
            m.nailWoodNow = m.nailWoodNew;
            m.nailWoodNew = nullptr;
            m.pointNail = m.nailWoodNow->pointNail;
            m.objFakeSelect = m.nailWoodNow->objFakeSelect;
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

void TapCorrectManagerDrill::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::TapCorrect
