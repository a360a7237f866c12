/*
 * Runs one round of sipping tea unseen: a press starts a sip, a release ends it, and enough total
 * sipping time wins. Alongside, TriggerEnemy warns and then makes the watcher look, which raises
 * enemyCheckPlayer; Update turns a sip during that look into a catch, and BonkRoutine ends it in a
 * loss. The time bar brings the other loss through OnTimeLose. The coroutines share a few flags,
 * and isDetected means the round is over for any reason, so a win and a timeout set it too.
 */
#include "minigames/pets_music/bubble_tea/BubbleTeaGameManager.h"

#include "core/game/Yielders.h"
#include "core/kits/MissionTimeBar.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/UIUlti.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaAudioManager.h"
#include "minigames/pets_music/bubble_tea/BubbleTeaCup.h"
#include "minigames/pets_music/bubble_tea/PuppetEntity.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::BubbleTea {

int BubbleTeaGameManager::LevelNow() const {
    return levelControl ? levelControl->levelNow : 0;
}

void BubbleTeaGameManager::Start() {
    watcher_ = StartCoroutine(TriggerEnemy());
    if (bgSprite) bgSprite->color = sprite1;
    enemyCheckPlayer = false;
    if (levelControl) levelControl->Init();
    if (timeBar) {
        timeBar->Init();
        timeBar->StartTimer();
        engine::Ref<BubbleTeaGameManager> self(this);
        // The callback tests its reference before use, so it does nothing once that is empty.
        timeBar->ActionLoseGame = [self] {
            if (self) self->OnTimeLose();
        };
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), false);
}

void BubbleTeaGameManager::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0)) {
        // Once isDetected is set, presses and releases are both ignored, which freezes input after
        // a win, a catch or a timeout.
        if (!isDetected && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
            flagTouch = true;
            PlayDrinkBubbleTea();
        }
    } else if (input->GetMouseButtonUp(0)) {
        // A release while the watcher looks does not stop the sip: it is caught.
        if (!isDetected && !enemyCheckPlayer && flagTouch) {
            // flagTouch is set only by an accepted press, so releasing after a press on the UI
            // does not stop anything.
            flagTouch = false;
            StopDrinking();
        }
    }
    // This comes after the input above, so a press made while the watcher looks is caught in the
    // same frame. isDrinking stays true until PlayerScare a second later, and flagCheckEnemy keeps
    // the catch from repeating meanwhile.
    if (enemyCheckPlayer && isDrinking && !isWin && !flagCheckEnemy) {
        flagCheckEnemy = true;
        isDetected = true;
        // The sip ends at the catch: nothing drunk after it counts toward the win.
        StopDrinkTimer();
        if (bubbleTeaCup) bubbleTeaCup->StopDrink();
        StartCoroutine(WaitPlayerOver());
        BongPlayer();
    }
}

// Only begins the tap animation; the cup and the win timer wait for OnSipStarted, so the lead-in
// does not count as drinking.
void BubbleTeaGameManager::PlayDrinkBubbleTea() {
    if (isDrinking) return;
    stopDrink = false;
    isDrinking = true;
    if (audioManager) audioManager->PlaySuckStart();
    engine::Ref<BubbleTeaGameManager> self(this);
    if (player)
        player->PlayNewAnimation(
            "2.tap",
            [self] {
                if (self) self->OnSipStarted();
            },
            kSipStartsAt);
}

void BubbleTeaGameManager::OnSipStarted() {
    if (player) {
        player->SetIdleAnimation("3.hut tra sua");
        player->PlayIdleAnimation();
    }
    if (audioManager) audioManager->PlaySuckIn();
    // A release or a catch can come between the tap and this callback, so the flags are checked
    // again before the cup drains or time counts.
    if (stopDrink || isDetected) {
        if (audioManager) {
            audioManager->StopLoop();
            audioManager->PlaySuckEndSound();
        }
        StopDrinkTimer();
        if (bubbleTeaCup) bubbleTeaCup->StopDrink();
        return;
    }
    if (bubbleTeaCup) bubbleTeaCup->Drink();
    // Replaces any earlier timer, since two together would add each frame's time twice.
    StopDrinkTimer();
    drinkTimer_ = StartCoroutine(CalculateWin());
}

void BubbleTeaGameManager::StopDrinkTimer() {
    if (drinkTimer_) StopCoroutine(drinkTimer_);
    drinkTimer_ = {};
}

void BubbleTeaGameManager::StopDrinking() {
    isDrinking = false;
    stopDrink = true;
    if (audioManager) {
        audioManager->StopLoop();
        audioManager->PlaySuckEndSound();
    }
    StopDrinkTimer();
    if (bubbleTeaCup) bubbleTeaCup->StopDrink();
    // The callback holds its own reference to the puppet, so it does not need the manager.
    engine::Ref<PuppetEntity> p = player;
    if (p)
        p->PlayNewAnimation(
            "4.no tap",
            [p] {
                if (!p) return;
                p->SetIdleAnimation("1.idle");
                p->PlayIdleAnimation();
            },
            kSipStartsAt);
}

// Adds up sipping time in timePlay, which is not reset between sips: if a round needed 6 s, sips
// of 4 s and 2 s would win it.
engine::Routine BubbleTeaGameManager::CalculateWin() {
    while (isDrinking && !isDetected) {
        co_await engine::NextFrame{};
        // The flags can change during the awaited frame, so they are read again before its time is
        // counted.
        if (!isDrinking || isDetected) break;
        timePlay += engine().time().deltaTime;
        if (timePlay >= static_cast<float>(timeEachRound)) {
            // The handle is cleared before Win, as this routine is about to finish and must not be
            // stopped through it later.
            drinkTimer_ = {};
            Win();
            co_return;
        }
    }
    drinkTimer_ = {};
}

void BubbleTeaGameManager::HideBarAndTutorial() {
    if (timeBar) {
        timeBar->StopTimer();
        timeBar->gameObject()->SetActive(false);
    }
    if (textTut) textTut->SetActive(false);
}

void BubbleTeaGameManager::Win() {
    isWin = true;
    HideBarAndTutorial();
    isDrinking = false;
    // Also set on a win, to block further input and keep PlaySus from starting a look.
    isDetected = true;
    if (bubbleTeaCup) bubbleTeaCup->StopDrink();
    if (audioManager) {
        audioManager->StopLoop();
        audioManager->PlayGiggleSound();
    }
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = {};
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current())
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    StartCoroutine(ShowWinAfter());
}

engine::Routine BubbleTeaGameManager::ShowWinAfter() {
    co_await Pelican::Yielders::Get(2.0f);
    if (uiGameWin) uiGameWin->Show(true, true);
    // Sent before SetNextLevel so that it names the level just won. The level index is raised by
    // one for the report, so index 0 is reported as level 1.
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
    if (levelControl) levelControl->SetNextLevel();
}

// Repeats a random wait, a warning and a look until the round is over. The look runs in its own
// routine, so the next wait begins as the look does, not after it.
engine::Routine BubbleTeaGameManager::TriggerEnemy() {
    const float waits[] = {3.5f, 4.0f, 4.5f};
    while (!isDetected) {
        co_await Pelican::Yielders::Get(waits[engine().random().Range(0, 3)]);
        if (isDetected) break;
        Suspect();
        co_await Pelican::Yielders::Get(kWarningSeconds);
        PlaySus();
    }
    watcher_ = {};
}

void BubbleTeaGameManager::Suspect() {
    if (!warning) return;
    warning->gameObject()->SetActive(true);
    warning->PlayNewAnimation("warning");
}

void BubbleTeaGameManager::PlaySus() {
    // The round can end during the warning. A timeout leaves isDrinking as it was, so without this
    // check a look could still catch a sip after the loss.
    if (isDetected || isWin) return;
    if (audioManager) audioManager->PlayDetectSound();
    if (enemy) enemy->PlayNewAnimation("2.phat hien");
    enemyCheckPlayer = true;
    StartCoroutine(SusRoutine());
}

// The watcher stays dangerous through both waits, first with the warning still up, then with the
// question mark.
engine::Routine BubbleTeaGameManager::SusRoutine() {
    co_await Pelican::Yielders::Get(kFirstLookSeconds);
    if (warning) warning->gameObject()->SetActive(false);
    if (questionMark) questionMark->SetActive(true);
    if (isWin || isDetected) co_return;
    co_await Pelican::Yielders::Get(kQuestionSeconds);
    // After a catch the routine leaves here, so EnemyIdle does not replace the catch animation.
    if (isDetected) co_return;
    enemyCheckPlayer = false;
    EnemyIdle();
}

void BubbleTeaGameManager::EnemyIdle() {
    if (enemy) {
        enemy->SetIdleAnimation("1.idle");
        enemy->PlayIdleAnimation();
    }
    HideQuestionMark();
}

void BubbleTeaGameManager::HideQuestionMark() {
    if (questionMark) questionMark->SetActive(false);
}

void BubbleTeaGameManager::BongPlayer() {
    if (flagBonkPlayer) return;
    flagBonkPlayer = true;
    // Stops the countdown so that a timeout cannot add a second loss while the catch plays out.
    if (timeBar) timeBar->StopTimer();
    if (audioManager) audioManager->PlayDetectedSound();
    if (warning) warning->gameObject()->SetActive(false);
    if (watcher_) StopCoroutine(watcher_);
    watcher_ = {};
    if (enemy) enemy->PlayNewAnimation("3.phat hien2");
    StartCoroutine(BonkRoutine());
}

// Runs beside BonkRoutine, both starting at the catch: the scare comes after 1 s and the hit after
// 4.333 s.
engine::Routine BubbleTeaGameManager::WaitPlayerOver() {
    co_await Pelican::Yielders::Get(1.0f);
    if (!isWin) PlayerScare();
}

void BubbleTeaGameManager::PlayerScare() {
    isDrinking = false;
    stopDrink = true;
    if (bubbleTeaCup) {
        bubbleTeaCup->StopDrink();
        // Refilling takes 2.467 s from here, so it is over before the hit. The scare animation's
        // callback is given the same time.
        bubbleTeaCup->FillBack();
    }
    if (audioManager) audioManager->StopLoop();
    if (bgSprite) bgSprite->color = sprite2;
    StopDrinkTimer();
    engine::Ref<PuppetEntity> p = player;
    if (p)
        p->PlayNewAnimation(
            "5.bi phat hien",
            [p] {
                if (!p) return;
                p->SetIdleAnimation("6.idle2");
                p->PlayIdleAnimation();
            },
            2.467f);
}

engine::Routine BubbleTeaGameManager::BonkRoutine() {
    if (isWin) {
        if (enemy) enemy->SetIdleAnimation("1.idle");
        co_return;
    }
    if (warning) warning->gameObject()->SetActive(false);
    co_await Pelican::Yielders::Get(4.333f);
    if (isWin) co_return;
    if (audioManager) audioManager->PlayHitSound();
    if (enemy) {
        enemy->SetIdleAnimation("4.go dau");
        enemy->PlayIdleAnimation();
    }
    if (player) {
        player->SetIdleAnimation("7.bi go dau");
        player->PlayIdleAnimation();
    }
    // The hit lasts 2.5 s, which puts the lose popup 6.833 s after the catch.
    co_await Pelican::Yielders::Get(2.5f);
    if (isWin) co_return;
    if (audioManager) {
        audioManager->StopLoop();
        audioManager->StopBGM();
    }
    HideBarAndTutorial();
    if (uiLose) uiLose->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::LOSE_TO_BOT);
}

void BubbleTeaGameManager::OnTimeLose() {
    if (isWin) return;
    HideBarAndTutorial();
    // Ends TriggerEnemy at its next check and stops a pending OnSipStarted from starting the cup
    // again.
    isDetected = true;
    StopDrinkTimer();
    if (bubbleTeaCup) bubbleTeaCup->StopDrink();
    if (audioManager) {
        audioManager->StopLoop();
        audioManager->StopBGM();
    }
    if (uiLose) uiLose->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::TIME_OUT);
}

void BubbleTeaGameManager::OnDestroy() {
    // Detaches from the bar, which may outlive this component.
    if (timeBar) timeBar->ActionLoseGame = nullptr;
    // Quitting is reported only for an undecided round; a win, a catch or a timeout has already
    // set one of these flags.
    if (!isWin && !isDetected)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(engine::AddSaturated(LevelNow(), 1), 0);
}

}  // namespace Minigame::BubbleTea
