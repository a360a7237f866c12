/*
 * Runs a tap-to-hammer round in which a press starts a swing, and the blow takes effect when the
 * swing's tween completes. Landed counts the blow, plays its effects, raises the hammer and lowers
 * the holder that carries hammer and screw. In a challenge, missionCount's callback leads to
 * WinGame and the callback given to game->Begin leads to LoseGame. Free play counts blows itself
 * and swaps planks through Reset and ChangeNailWood, with isStopGame blocking taps until the new
 * plank is in place.
 */
#include "minigames/challenge/chopwood/ChopWoodManager.h"

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::ChopWood {

namespace {
constexpr float kSwingDown = 0.05f;
constexpr float kSwingBack = 0.1f;
constexpr float kHolderBack = 0.5f;
constexpr float kSlide = 0.5f;
constexpr float kSlideBy = -6.3f;
constexpr int kBlowVibrationMs = 50;
// Tied to kSlideBy: 6.25 - 6.3 = -0.05, the x at which the scene builder puts the first plank.
// Change one and the other must follow, or new screws stop beside the hammer's spot.
const engine::Vector3 kNewPlankAt{6.25f, -3.0f, 0};
}  // namespace

void ChopWoodManager::Start() {
    if (!game) return;
    // Hammer and screw share one holder, so a single move per blow lowers both and the hammer
    // keeps meeting the screw's head.
    if (pointScrew) pointScrew->transform()->SetParent(pointDadReady->transform(), true);
    if (pointHammer) pointHammer->transform()->SetParent(pointDadReady->transform(), true);
    engine::Ref<ChopWoodManager> self = this;
    game->Begin([self] {
        if (self) self->LoseGame();
    });
    freePlay_ = !game->isChallenge;
    if (freePlay_) {
        numNow = 0;
        if (missionCount) missionCount->OnlyCount();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    } else if (missionCount) {
        missionCount->Init(false);
        missionCount->ActionMissionDone = [self] {
            if (self) self->WinGame();
        };
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void ChopWoodManager::Update() {
    if (!game || isStopGame || isGameDone || IsSwinging() || !game->PressedInGame()) return;
    Swing();
}

void ChopWoodManager::Swing() {
    engine::Ref<ChopWoodManager> self = this;
    swing_ =
        engine::Tweens::DOLocalRotate(pointHammer->transform(), {0, 0, 36}, kSwingDown).OnComplete([self] {
            if (self) self->Landed();
        });
}

void ChopWoodManager::Landed() {
    if (fxMetal) fxMetal->Play();
    if (soundAll) soundAll->PlayFxSound(0);
    if (missionCount) missionCount->CheckMissionDone();
    if (freePlay_) {
        ++numNow;
        // With numMin at 10, blows 10, 20 and 30 each bring a new plank; the test for a positive
        // value also keeps the modulo from dividing by zero.
        int every = missionCount ? missionCount->numMin : 1;
        if (every > 0 && numNow % every == 0) Reset();
    }
    // swing_ now follows the way back, so Update refuses a tap until the hammer is up again, about
    // 0.15 s after the swing began.
    swing_ = engine::Tweens::DOLocalRotate(pointHammer->transform(), {0, 0, 0}, kSwingBack);
    engine::Tweens::DOMove(pointDadReady->transform(), {0, -kSinkPerBlow, 0}, kSwingBack).SetRelative();
    if (game) game->Vibrate(kBlowVibrationMs);
}

void ChopWoodManager::Reset() {
    // Stays set until the new plank's slide completes in ChangeNailWood, since there is no screw
    // under the hammer before that.
    isStopGame = true;
    engine::Tweens::DOLocalMove(pointDadReady->transform(), {0, 0, 0}, kHolderBack);
    ChangeNailWood();
    ChallengeGame::CountPlayed();
}

void ChopWoodManager::ChangeNailWood() {
    if (!buildNailWood || !nailWoodNow) return;
    // The sunk screw leaves with its plank.
    if (pointScrew) pointScrew->transform()->SetParent(nailWoodNow->transform(), true);
    // Both planks move by the same distance, time and linear ease, so the gap between them stays
    // constant.
    engine::Tweens::DOMove(nailWoodNow->transform(), {kSlideBy, 0, 0}, kSlide)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
    nailWoodNew = buildNailWood(gameObject());
    nailWoodNew->transform()->setLocalPosition(kNewPlankAt);
    engine::Ref<ChopWoodManager> self = this;
    engine::Tweens::DOMove(nailWoodNew->transform(), {kSlideBy, 0, 0}, kSlide)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            ChopWoodManager& m = *self;
            // The old plank goes before nailWoodNow is overwritten, as that is the reference used
            // to destroy it. The new screw joins the holder only once its plank has stopped;
            // attached earlier, it would not travel with the plank.
            if (m.nailWoodNow) m.engine().Destroy(m.nailWoodNow->gameObject());
            m.nailWoodNow = m.nailWoodNew;
            m.nailWoodNew = nullptr;
            m.pointScrew = m.nailWoodNow->pointNail;
            if (m.pointScrew) m.pointScrew->transform()->SetParent(m.pointDadReady->transform(), true);
            m.isStopGame = false;
            Pelican::PelicanAdManager::ShowInterstitialInGame("inter_ingame");
            ChallengeGame::CountPlayed();
        });
}

void ChopWoodManager::WinGame() {
    if (isGameDone || !game) return;
    isStopGame = true;
    isGameDone = true;
    // The delayed step holds its own reference to the counter and checks it, as the counter may be
    // gone when winDelay has passed.
    engine::Ref<MissionCount> count = missionCount;
    game->Win(0);
    StartCoroutine(TapSceneParts::After(game->winDelay, [count] {
        if (count) count->gameObject()->SetActive(false);
    }));
}

void ChopWoodManager::LoseGame() {
    // The first result stands: a countdown ending after the win changes nothing.
    if (isGameDone || !game) return;
    isStopGame = true;
    isGameDone = true;
    game->EndByTimeOut();
}

void ChopWoodManager::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::ChopWood
