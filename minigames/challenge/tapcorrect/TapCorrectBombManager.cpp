/*
 * Runs the bomb round, in which fuses are tapped in list order and numTapBomb is the index of the
 * live one. Update passes a tap to that fuse, whose CheckTap calls back into TapTrue or BoomLose.
 * A challenge then ends in a win or a loss, while free play resets after a short wait and goes on.
 * isStopGame blocks taps during that wait, and isGameDone keeps an ending from running twice.
 */
#include "minigames/challenge/tapcorrect/TapCorrectBombManager.h"

#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/tapcorrect/TapBomb.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TapCorrect {

namespace {
constexpr float kRestartDelay = 0.75f;
constexpr float kBombGrow = 0.5f;
}  // namespace

void TapCorrectBombManager::Start() {
    if (!game) return;
    engine::Ref<TapCorrectBombManager> self = this;
    // The callback handed to Begin blows the bomb just as a missed tap does.
    game->Begin([self] {
        if (self) self->BoomLose();
    });
    freePlay_ = !game->isChallenge;
    numTapBomb = 0;
    if (!tapBombs.empty() && tapBombs[0]) tapBombs[0]->Init();
    if (freePlay_) {
        // Free play shows the clock, which only runs down.
        StartTimer();
        if (game->missionTime) game->missionTime->SetOnlyCout();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void TapCorrectBombManager::StartTimer() {
    if (!game || !game->missionTime) return;
    game->missionTime->gameObject()->SetActive(true);
    game->missionTime->Init();
}

void TapCorrectBombManager::Update() {
    if (!game || isStopGame || isGameDone || !game->PressedInGame()) return;
    if (numTapBomb < static_cast<int>(tapBombs.size()) && tapBombs[static_cast<size_t>(numTapBomb)])
        tapBombs[static_cast<size_t>(numTapBomb)]->CheckTap();
}

void TapCorrectBombManager::TapTrue() {
    ++numTapBomb;
    // With three fuses, the third hit raises the index to 3, which equals the size, so no fuse is
    // left and the round is complete.
    if (numTapBomb < static_cast<int>(tapBombs.size())) {
        tapBombs[static_cast<size_t>(numTapBomb)]->Init();
        return;
    }
    if (!freePlay_) {
        WinGame();
        return;
    }
    isStopGame = true;
    Restart();
}

void TapCorrectBombManager::BoomLose() {
    // A missed tap and the callback given to Begin can both arrive here, and the second must not
    // play the blast or lose again.
    if (isGameDone) return;
    isGameDone = true;
    PlayFx(1);
    isStopGame = true;
    if (vfxBomb) vfxBomb->Play();
    if (objBomb) objBomb->SetActive(false);
    for (auto& fuse : tapBombs)
        if (fuse) fuse->gameObject()->SetActive(false);
    if (freePlay_)
        Restart();
    else if (game)
        game->Lose(1);
    Vibrate(kBoomVibrationMs);
}

void TapCorrectBombManager::Restart() {
    engine::Ref<TapCorrectBombManager> self = this;
    StartCoroutine(TapSceneParts::After(kRestartDelay, [self] {
        if (!self) return;
        self->ResetGame();
        if (self->game) self->game->NextLoop();
    }));
}

void TapCorrectBombManager::ResetGame() {
    if (objBomb) {
        // After a blast the bomb is still inactive here, so shrinking it before it is switched on
        // below keeps it from flashing at full size.
        objBomb->transform()->setLocalScale({0, 0, 0});
        engine::Tweens::DOScale(objBomb->transform(), 1.0f, kBombGrow).SetEase(engine::Ease::InCubic);
    }
    isStopGame = false;
    isGameDone = false;
    for (auto& fuse : tapBombs) {
        if (!fuse) continue;
        fuse->gameObject()->SetActive(true);
        fuse->ResetTap();
    }
    if (objBomb) objBomb->SetActive(true);
    StartTimer();
    numTapBomb = 0;
    // The other fuses were reset with hidden pointers and wait for TapTrue to reach them.
    if (!tapBombs.empty() && tapBombs[0]) tapBombs[0]->Init();
}

void TapCorrectBombManager::WinGame() {
    if (isGameDone || !game) return;
    isGameDone = true;
    isStopGame = true;
    game->Win(0);
}

void TapCorrectBombManager::PlayFx(int index) {
    if (soundAll) soundAll->PlayFxSound(index);
}

void TapCorrectBombManager::Vibrate(int milliseconds) {
    if (game) game->Vibrate(milliseconds);
}

void TapCorrectBombManager::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
}

}  // namespace Challenge::TapCorrect
