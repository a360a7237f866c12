/*
 * Runs the sweep, the press and the change of plank for games with one moving tool. Start begins
 * the game, picks the mode and sets the point swinging; Update passes a press on to the derived
 * class's Tap, which can use OnMark to judge it and ChangePiece to bring the next plank. Presses
 * are ignored while isStopGame or isGameDone is set.
 */
#include "minigames/challenge/tapcorrect/TapSweepManager.h"

#include "core/kits/MissionCount.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapCorrectTiming.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TapCorrect {

void TapSweepManager::Start() {
    if (!game) return;
    engine::Ref<TapSweepManager> self = this;
    game->Begin([self] {
        if (self) self->TimeUp();
    });
    freePlay_ = !game->isChallenge;
    if (pointMoveUp) {
        pointMoveUp->transform()->setLocalPosition(
            {-sweepHalfWidth, pointMoveUp->transform()->localPosition().y, 0});
        // With the default values the point covers 10 units in 1.6 s, so a full swing there and
        // back takes 3.2 s.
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

void TapSweepManager::Update() {
    if (!game || isStopGame || isGameDone || !game->PressedInGame()) return;
    Tap();
}

bool TapSweepManager::OnMark(float tolerance) const {
    // A missing point counts as a miss.
    return pointMoveUp && pointCheck &&
           TapSceneParts::IsHit(pointMoveUp->transform()->position(), pointCheck->transform()->position(),
                                tolerance);
}

void TapSweepManager::ChangePiece(engine::Vector3 offset, engine::Vector3 spawn,
                                  std::function<void()> arrived) {
    // Without a builder nothing slides and `arrived` is not called.
    if (!buildNailWood) return;
    if (nailWoodNow)
        engine::Tweens::DOMove(nailWoodNow->transform(), offset, kSlide)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
    nailWoodNew = buildNailWood(gameObject());
    if (nailWoodNew->objFakeSelect) nailWoodNew->objFakeSelect->SetActive(false);
    nailWoodNew->transform()->setPosition(spawn);
    engine::Ref<TapSweepManager> self = this;
    // Same offset, time and easing as the old plank, so the two move as one with a constant gap.
    engine::Tweens::DOMove(nailWoodNew->transform(), offset, kSlide)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, arrived = std::move(arrived)] {
            if (!self) return;
            TapSweepManager& m = *self;
            // The old plank must go before nailWoodNow is overwritten, as that is the reference
            // used to destroy it. The mark is then repointed to the new plank, and `arrived` comes
            // last so that it finds the new state.
            if (m.nailWoodNow) m.engine().Destroy(m.nailWoodNow->gameObject());
            m.nailWoodNow = m.nailWoodNew;
            m.nailWoodNew = nullptr;
            m.objFakeSelect = m.nailWoodNow->objFakeSelect;
            if (arrived) arrived();
        });
}

void TapSweepManager::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::TapCorrect
