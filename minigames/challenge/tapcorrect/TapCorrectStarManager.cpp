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
constexpr float kAfterHit = 0.4f;
}  // namespace

void TapCorrectStarManager::Start() {
    if (!game) return;
    engine::Ref<TapCorrectStarManager> self = this;
    game->Begin([self] {
        if (self) self->LoseTime();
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
        // The mark shows in challenges until the first challenge win.
        if (objFakeSelect && game->HasWon()) objFakeSelect->SetActive(false);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void TapCorrectStarManager::Update() {
    if (!game || isStopGame || isGameDone || !game->PressedInGame()) return;
    Tap();
}

void TapCorrectStarManager::Tap() {
    isStopGame = true;
    doMoveLoop.Pause();
    bool hit = pointMoveUp && pointCheck &&
               TapSceneParts::IsHit(pointMoveUp->transform()->position(), pointCheck->transform()->position(),
                                    disCheck);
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
    ChangePiece({-8, 0, 0}, {8, 2.52f, 0});
}

void TapCorrectStarManager::ChangeNeedle() {
    ChangePiece({0, 10, 0}, {-2.07f, -10.605f, 0});
}

void TapCorrectStarManager::ChangePiece(engine::Vector3 offset, engine::Vector3 spawn) {
    if (!buildNailWood) return;
    if (nailWoodNow)
        engine::Tweens::DOMove(nailWoodNow->transform(), offset, kSlide)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
    nailWoodNew = buildNailWood(gameObject());
    if (nailWoodNew->objFakeSelect) nailWoodNew->objFakeSelect->SetActive(false);
    nailWoodNew->transform()->setPosition(spawn);
    engine::Ref<TapCorrectStarManager> self = this;
    engine::Tweens::DOMove(nailWoodNew->transform(), offset, kSlide)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            TapCorrectStarManager& m = *self;
            if (m.nailWoodNow) m.engine().Destroy(m.nailWoodNow->gameObject());
            m.nailWoodNow = m.nailWoodNew;
            m.nailWoodNew = nullptr;
            m.objFakeSelect = m.nailWoodNow->objFakeSelect;
            m.pointDrill->SetActive(true);
            m.pointDrill->transform()->setLocalScale({0, 0, 0});
            engine::Tweens::DOScale(m.pointDrill->transform(), 1.0f, 0.2f);
            m.pointDrill->transform()->setLocalPosition({0, 0, 0});
            m.doMoveLoop.Restart();
            m.isStopGame = false;
        });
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
    doMoveLoop.Pause();
    game->EndByTimeOut();
}

void TapCorrectStarManager::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::TapCorrect
