/*
 * Runs a row of timing stages, one TapPart at a time. A press in Update goes to Tap, which freezes
 * the stage and judges it; a hit passes through Hit and NextStage, a miss ends in LoseGame.
 * isStopGame stays set from the tap until NextStage has put the following stage in place, so one
 * press cannot count twice. numPartNow links the stage, its hit sound and its tick.
 */
#include "minigames/challenge/tapcorrect/TapCorrectPart.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/NailWood.h"
#include "minigames/challenge/tapcorrect/TapCorrectTiming.h"
#include "minigames/challenge/tapcorrect/TapPart.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TapCorrect {

float TapCorrectPart::ScreenFactor(int width, int height) {
    // Keeps the division below off zero. By example, 1080 x 1920 gives 1, 1080 x 2400 gives 1.778
    // / 2.222 = 0.8, and a wide 1920 x 1080 comes to 3.16 and is capped at 1.
    if (width <= 0 || height <= 0) return 1.0f;
    return std::min(1.0f, (16.0f / 9.0f) / (static_cast<float>(height) / static_cast<float>(width)));
}

int TapCorrectPart::StageCount() const {
    // A count of 0 still gives one stage, 3 gives 3 and 8 gives 5.
    return std::clamp(tapPartCount, 1, kStages);
}

void TapCorrectPart::Start() {
    numScreen = ScreenFactor(engine().screen().width, engine().screen().height);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    if (game) {
        game->Begin({});
        game->state = ChallengeGame::PlayState::Playing;
    }
}

void TapCorrectPart::Update() {
    if (!game || isStopGame || isGameDone || !tapPartNow || !game->PressedInGame()) return;
    Tap();
}

void TapCorrectPart::Tap() {
    isStopGame = true;
    TapPart& stage = *tapPartNow;
    stage.doMoveLoop.Pause();
    // The result is fixed here, before the strike moves the hammer. A missing point counts as a
    // miss. With disCheck 0.4 and a screen factor of 0.8 the limit is 0.32.
    bool hit = stage.pointMoveUp && stage.pointCheck &&
               TapSceneParts::IsHit(stage.pointMoveUp->transform()->position(),
                                    stage.pointCheck->transform()->position(), stage.disCheck * numScreen);
    engine::Ref<TapCorrectPart> self = this;
    engine::Tweens::DOMove(stage.pointDrill->transform(), stage.pointMoveDown->transform()->position(),
                           hit ? kHitStrike : kMissStrike)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, hit] {
            if (!self) return;
            if (hit) {
                self->Hit();
                return;
            }
            if (self->soundAll) self->soundAll->PlayFxSound(5);
            self->LoseGame();
        });
}

void TapCorrectPart::Hit() {
    TapPart& stage = *tapPartNow;
    // The stage number is the sound index, so this has to run before NextStage raises numPartNow.
    if (soundAll) soundAll->PlayFxSound(numPartNow);
    stage.pointDrill->SetActive(false);
    if (stage.vfxBuff) stage.vfxBuff->Play();
    if (stage.nailWoodNow) {
        if (stage.nailWoodNow->pointNail) stage.nailWoodNow->pointNail->SetActive(true);
        stage.nailWoodNow->PlayActionMove();
    }
    if (game) game->Vibrate(kHitVibrationMs);
    engine::Ref<TapCorrectPart> self = this;
    StartCoroutine(TapSceneParts::After(0.4f, [self] {
        if (self) self->NextStage();
    }));
}

void TapCorrectPart::NextStage() {
    // From here numPartNow counts the finished stages, so the tick just earned is at numPartNow -
    // 1: the fifth hit makes it 5, sets tick 4 and wins.
    ++numPartNow;
    auto tick = [this](int i) {
        if (i >= 0 && i < static_cast<int>(imgTick.size()) && imgTick[static_cast<size_t>(i)])
            imgTick[static_cast<size_t>(i)]->setSprite(engine::SpriteLibrary::Load(spriteTick));
    };
    if (numPartNow >= StageCount()) {
        tick(numPartNow - 1);
        WinGame();
        return;
    }
    tapPartOld = tapPartNow;
    engine::Ref<TapPart> old = tapPartOld;
    engine::Tweens::DOLocalMoveX(old->transform(), 5.0f, 0.25f).OnComplete([old] {
        if (old) old->engine().Destroy(old->gameObject());
    });
    engine::Ref<TapCorrectPart> self = this;
    // The new stage comes in after 0.1 s, while the old one is still sliding out until 0.25 s; the
    // slide's callback therefore holds its own Ref to the old stage.
    StartCoroutine(TapSceneParts::After(0.1f, [self, tick] {
        if (!self) return;
        tick(self->numPartNow - 1);
        self->tapPartNow =
            self->makeTapPart ? self->makeTapPart(self->gameObject(), self->numPartNow) : nullptr;
        self->isStopGame = false;
    }));
}

void TapCorrectPart::WinGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    // One mode: the win is logged in both play types; in the challenge sequence it also moves it on.
    bool challenge = game->isChallenge;
    // Cleared only after the copy above is taken, since the callback still needs to know which
    // play type it was.
    game->isChallenge = false;
    game->Win(1, [challenge] {
        if (challenge)
            if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->RaiseLevelDisplay();
    });
}

void TapCorrectPart::LoseGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    game->isChallenge = false;  // the free-play lose screen and event in both play types
    game->loseDelay = 0.75f;
    game->Lose(1);
}

}  // namespace Challenge::TapCorrect
