/*
 * Runs the kneading game: builds one tray at a time, drives it from Update and decides what
 * follows when it is finished. A challenge plays the saved tray against the countdown and stores
 * the next one on a win. Free play walks through a rotation of unlocked trays, which the picker
 * can interrupt and extend. The flag isDoneGame is shared by finishing, running out of time and
 * picking, so that only one of them acts at a time.
 */
#include "minigames/challenge/kneading/LevelManagerPan.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SimplePool.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "hub/chooser/UIChooseItem.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/challenge/kneading/LevelController.h"
#include "minigames/challenge/kneading/LevelTutorial.h"
#include "minigames/challenge/kneading/PopFx.h"
#include "minigames/challenge/kneading/SoundManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/FreePlayWalk.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Kneading {
namespace {
// Set in Start and cleared in OnDestroy; null outside that span.
engine::Ref<LevelManagerPan> g_running;
}

LevelManagerPan* LevelManagerPan::Running() {
    return g_running.get();
}

// The running pointer is set before any ChangePan, because a tray's Init reads it through Running.
void LevelManagerPan::Start() {
    Pelican::LevelManager::Start();
    g_running = this;
    isTimeOut = false;
    if (game) game->Begin([this] { TimeOut(); });
    // Without a game object this is false, so the scene runs as free play.
    isChallenge = game && game->isChallenge;
    // Must come before ChangePan, whose fallback to index 0 needs at least one tray. The state is
    // then left short of Playing.
    if (listLevels.empty()) {
        engine::Log::Error("Kneading: the scene holds no trays");
        return;
    }
    if (isChallenge) {
        indexLvl = LoadCurrentLevelChallenge();
        // The saved level counts from 1 and the list from 0, so level 3 shows index 2.
        ChangePan(indexLvl - 1);
    } else {
        if (uIChoosePan) {
            // The callback holds a Ref and tests it, so a picker that outlives this manager does
            // nothing when clicked.
            engine::Ref<LevelManagerPan> self = this;
            uIChoosePan->Init([self] {
                if (self) self->ChoosePan();
            });
        }
        // A position in the rotation, not a tray index; the two differ as soon as a locked tray is
        // skipped.
        indexLevelCurrent = 0;
        ChangePan(0);
        listLevelCurrentNormal =
            FreePlayWalk::Unlocked(uIChoosePan.get(), static_cast<int>(listLevels.size()));
        StartCoroutine(SlidePickerLater());
    }
    if (game) game->state = ChallengeGame::PlayState::Playing;
}

void LevelManagerPan::OnDestroy() {
    // Cleared only if it still points here, so a manager started before this one is destroyed
    // keeps its place.
    if (g_running.get() == this) g_running = nullptr;
}

void LevelManagerPan::StartLevel() {
    engine::Log::Error("Kneading: the level flow's start is not used by this game; it starts with its scene");
}

// A missing key gives 1. Anything outside the list also gives 1: with four trays, a stored 5 is
// logged and replaced.
int LevelManagerPan::LoadCurrentLevelChallenge() const {
    int level = engine().prefs().GetInt(kLevelKey, 1);
    if (level < 1 || level > static_cast<int>(listLevels.size())) {
        if (level != 1) engine::Log::Warning("Kneading: saved level out of range, starting at tray 1");
        return 1;
    }
    return level;
}

void LevelManagerPan::SaveLevelChallenge(int level) {
    engine().prefs().SetInt(kLevelKey, level);
}

// Replaces the tray in play. The old root object is destroyed, the new one built by its function,
// then initialized and given its callback, so it has its counters ready before the next Update. A
// bad index falls back to tray 0.
void LevelManagerPan::ChangePan(int index) {
    if (index < 0 || index >= static_cast<int>(listLevels.size())) {
        engine::Log::Error("Kneading: no tray at that index, showing tray 1");
        index = 0;
    }
    if (currentTray) engine().Destroy(currentTray.get());
    currentIndex = index;
    LevelController* tray = listLevels[static_cast<size_t>(index)](*gameObject()->scene(), mainCamera.get());
    currentLvl = tray;
    currentTray = tray ? tray->gameObject() : nullptr;
    if (tray) {
        tray->Init();
        tray->levelManager = this;
        tray->ActDone = [this] { OnFinshed(); };
    }
    if (auto* gm = Pelican::GameManager::Instance()) gm->numChooseVertical = index;
    if (uIChoosePan) uIChoosePan->ResetUI();
    // Only the tutorial tray passes the cast, and a null tray gives null as well. It runs after
    // Init, once the tray's state has been reset.
    if (auto* tutorial = dynamic_cast<LevelTutorial*>(tray)) tutorial->EventTut1();
    // Reported in free play only, counting from 1; the saturated addition cannot overflow.
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->StartLevelEvent(engine::AddSaturated(index, 1), true);
}

void LevelManagerPan::ChoosePan() {
    // Also refuses a pick during the pause after a finished tray, when NextTrayLater is about to
    // change the tray itself.
    if (isChallenge || isDoneGame) return;
    int index = uIChoosePan ? uIChoosePan->CurrentChoice() : currentIndex;
    // With a rotation of 0, 1, 2 at position 0, picking tray 2 shows it at once, and finishing it
    // leads to position 1, which is tray 1.
    ChangePan(index);
    // A tray unlocked by a video joins the rotation at its end; the rotation's place stays where it was,
    // so the tray after a picked one is the rotation's next.
    if (std::find(listLevelCurrentNormal.begin(), listLevelCurrentNormal.end(), currentIndex) ==
        listLevelCurrentNormal.end())
        listLevelCurrentNormal.push_back(currentIndex);
    if (UiLeftMove) UiLeftMove->AutoMove();
}

engine::Routine LevelManagerPan::SlidePickerLater() {
    co_await Pelican::Yielders::Get(kPickerSlideDelay);
    if (UiLeftMove) UiLeftMove->AutoMove();
}

void LevelManagerPan::Update() {
    // After a time-out the tray gets no more input, though it stays on screen.
    if (isTimeOut || !currentLvl) return;
    if (game && game->isChooserOpen) return;
    currentLvl->OnUpdate();
}

void LevelManagerPan::OnFinshed() {
    if (isDoneGame) return;
    // Set at once, so a countdown that ends during the success display is ignored by TimeOut.
    isDoneGame = true;
    ShowSuccess();
    if (isChallenge) {
        // The next tray of the challenge is stored with the win screen.
        engine::Ref<LevelManagerPan> self = this;
        // The game is not null here, because isChallenge is true only when there is one.
        game->Win(0, [self] {
            if (!self) return;
            int next = self->indexLvl + 1;
            // Wraps around: after tray 4 of 4 the next would be 5, so 1 is stored.
            if (next > static_cast<int>(self->listLevels.size())) next = 1;
            self->indexLvl = next;
            self->SaveLevelChallenge(next);
        });
        return;
    }
    StartCoroutine(NextTrayLater());
}

// Ends a free play round after a delay that leaves time for the success display, then reports the
// win, moves the rotation on and builds the next tray. The win is reported before ChangePan
// because that call overwrites currentIndex.
engine::Routine LevelManagerPan::NextTrayLater() {
    co_await Pelican::Yielders::Get(kFinishDelay);
    if (game) game->NextLoop();  // the in-game interstitial and the played-minigame count
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
        currency->AddStarToRighSideFullAnim(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(currentIndex, 1));
    ++indexLevelCurrent;
    // With three trays, position 2 moves to 3 and wraps to 0.
    if (indexLevelCurrent >= static_cast<int>(listLevelCurrentNormal.size())) indexLevelCurrent = 0;
    ChangePan(
        listLevelCurrentNormal.empty() ? 0 : listLevelCurrentNormal[static_cast<size_t>(indexLevelCurrent)]);
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->UIEmoji) ui->UIEmoji->DOTweenDone();
    // Reopened only after the new tray is in place, so until then picks are refused and the
    // countdown has no effect.
    isDoneGame = false;
    if (ui && ui->uiInGameNormal && ui->uiInGameNormal->btnNextLevel)
        ui->uiInGameNormal->btnNextLevel->gameObject()->SetActive(true);
}

// The success overlay at once and the challenge bar out of the way, in both play types.
void LevelManagerPan::ShowSuccess() {
    if (!Pelican::GameManager::Instance()) return;
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (!ui) return;
    if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
}

// Both flags are needed: isDoneGame blocks a late finish, isTimeOut stops Update from driving the
// tray.
void LevelManagerPan::TimeOut() {
    if (isDoneGame) return;
    isDoneGame = true;
    isTimeOut = true;
    if (game) game->EndByTimeOut();
}

// Does nothing when no SoundManager exists, so trays can call it without checking.
void LevelManagerPan::PlaySound(Sound sound) {
    SoundManager* player = SoundManager::Instance;
    if (!player) return;
    if (sound == kNote) player->PlaySoundNote();
    if (sound == kPop) player->PlaySoundPop();
    if (sound == kWin) player->PlaySoundWin();
}

void LevelManagerPan::Vibrate(int milliseconds) {
    if (game) game->Vibrate(milliseconds);
}

void LevelManagerPan::PopEffect(engine::Vector3 at) {
    // The template is registered by the scene builder; without it the pop still counts and only
    // the effect is left out.
    if (!engine().templates().Has(PopFx::kTemplate)) {
        engine::Log::Error("Kneading: the pop effect template is missing");
        return;
    }
    SimplePool::Spawn(PopFx::kTemplate, at, engine::Quaternion::identity());
}

}  // namespace Challenge::Kneading
