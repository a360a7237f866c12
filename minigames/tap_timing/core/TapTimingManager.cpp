/*
 * Runs a tap-timing round from lobby to result screen. Awake() prepares the racers and drops those
 * the level doesn't use; StartGame() shows the cue and one second later CheckGameStart() switches
 * the state to Playing, which lets Update() drive the player. A derived game ends the round, for
 * which EndByScore() compares scores and goes to Win() or Lose(), each opening its screen after a
 * delay. Delayed steps go by name through Invoke(), so their names must be registered in Awake().
 * OnDestroy() puts back the master camera and the time scale.
 */
#include "minigames/tap_timing/core/TapTimingManager.h"

#include <algorithm>
#include <cmath>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/FocusObjectTut.h"
#include "minigames/tap_timing/core/ITapStrategy.h"
#include "minigames/tap_timing/core/Player.h"
#include "services/analytics/SDKManager.h"

namespace MiniGame::HorseRacing {

engine::Ref<TapTimingManager> TapTimingManager::instance_;

namespace {

bool SoundOn() {
    // Without player data the sound counts as on.
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    return !data || data->GetSoundSetting();
}

// Takes the first component on the racer that implements the strategy, or null, which Awake()
// reports as an error.
ITapStrategy* StrategyOn(Character& c) {
    for (const auto& component : c.gameObject()->components())
        if (auto* s = dynamic_cast<ITapStrategy*>(component.get())) return s;
    return nullptr;
}

}  // namespace

TapTimingManager* TapTimingManager::Instance() {
    return instance_.get();
}

void TapTimingManager::ShowMasterCamera(bool shown) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(shown);
}

void TapTimingManager::Awake() {
    instance_ = this;
    if (tapToPlay) {
        engine::Ref<TapTimingManager> self = this;
        tapToPlay->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    }
    // These strings must match the ones passed to Invoke() and IsInvoking().
    RegisterInvokable("OpenWinUI", [this] { OpenWinUI(); });
    RegisterInvokable("OpenLoseUI", [this] { OpenLoseUI(); });
    RegisterInvokable("CheckGameStart", [this] { CheckGameStart(); });
    ShowMasterCamera(false);
    if (levelControl) {
        levelControl->Init();
        // Copied once so that LevelNow() still names the level just played after Win() has
        // advanced the level control.
        levelNow_ = levelControl->levelNow;
    }
    // Empty slots go first because the loop below dereferences each racer without a test.
    std::erase_if(characters, [](const engine::Ref<Character>& c) { return !c; });
    for (auto& c : characters) {
        c->SetTapStrategy(StrategyOn(*c));
        if (!c->tapStrategy)
            engine::Log::Error("TapTiming: racer " + c->gameObject()->name() + " has no tap strategy");
        ConfigureCharacter(*c);
    }
    RemoveRacersAbove(RacersKept(LevelNow()));
}

int TapTimingManager::RacersKept(int level) const {
    return level <= 0 ? 1 : static_cast<int>(characters.size());
}

void TapTimingManager::RemoveRacersAbove(int kept) {
    // At least one racer stays, so the player at index 0 is never removed, whatever a game's
    // RacersKept() returns.
    kept = std::max(kept, 1);
    // Going from the back keeps the indices still to be visited valid while entries are erased.
    // With four racers and one kept, it visits 3, 2 and 1, and the same index finds the matching
    // score entry and cannon.
    for (int i = static_cast<int>(characters.size()) - 1; i >= kept; --i) {
        const size_t k = static_cast<size_t>(i);
        if (Character* c = characters[k].get()) {
            c->gameObject()->SetActive(false);
            if (c->currentAnimalModel) c->currentAnimalModel->SetActive(false);
        }
        if (k < characterScore.size()) {
            if (characterScore[k]) characterScore[k]->SetActive(false);
        }
        characters.erase(characters.begin() + i);
        if (k < cannon.size()) {
            if (cannon[k]) cannon[k]->SetActive(false);
            cannon.erase(cannon.begin() + i);
        }
    }
}

int TapTimingManager::LevelNow() const {
    return levelNow_;
}

void TapTimingManager::Update() {
    if (gameState != GameState::Playing || !playerHorse) return;
    if (IsBlockInput)
        playerHorse->StopMoving();
    else
        UpdateInPlaying();
}

void TapTimingManager::UpdateInPlaying() {
    if (playerHorse) playerHorse->UpdateInPlaying();
}

void TapTimingManager::StartGame() {
    // The state stays Lobby during the one-second cue, so the pending invoke is what rejects a
    // second tap in that time.
    if (gameState != GameState::Lobby || IsInvoking("CheckGameStart")) return;
    // The cue's audio source sits on this object, so it is activated before the cue plays.
    if (startText) startText->SetActive(true);
    if (startCue && SoundOn()) startCue->Play();
    if (tapToPlay) tapToPlay->gameObject()->SetActive(false);
    Invoke("CheckGameStart", 1.0f);
}

void TapTimingManager::CheckGameStart() {
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
    gameState = GameState::Playing;
    if (startText) startText->SetActive(false);  // the cue has had its second
    if (LobbyUI) LobbyUI->SetActive(false);
    if (gameplayUI) gameplayUI->SetActive(true);
    OnGameStart();
    if (LevelNow() == 0) {
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->TutLevelStart(Settings().tutStep1Key);
        if (focusTut) {
            focusTut->gameObject()->SetActive(true);
            focusTut->ShowTutFocus(Settings().focusDelay);
        }
    }
}

void TapTimingManager::PlayMusic() {
    if (audioSource && SoundOn()) audioSource->Play();
}

void TapTimingManager::ShowTut(bool isShow) {
    if (LevelNow() > 0) return;
    if (tutorialPanel) tutorialPanel->SetActive(isShow);
    // Opening the panel freezes scaled time and closing it restarts it, so a path that opens the
    // panel must also lead to ShowTut(false).
    engine().time().timeScale = isShow ? 0.0f : 1.0f;
    auto* sdk = Pelican::SDKManager::Instance();
    if (isShow) {
        // Never cleared here, so CheckNeedTut() answers false from the first opening on.
        isShowTut = true;
        if (playerHorse) playerHorse->isShowTutorial = true;
        if (sdk) sdk->TutLevelStart(Settings().tutStep2Key);
    } else if (sdk) {
        sdk->TutLevelComplete(Settings().tutStep2Key, "clicked");
    }
}

bool TapTimingManager::CheckNeedTut() const {
    return LevelNow() == 0 && !isShowTut;
}

int TapTimingManager::MaxScore() const {
    // Lies below a score of 0, and is the result when there are no racers.
    int maxscore = -1;
    for (const auto& c : characters)
        if (c) maxscore = std::max(maxscore, c->GetScore());
    return maxscore;
}

void TapTimingManager::SetCharactersEndGame(int maxscore) {
    for (auto& c : characters) {
        if (!c) continue;
        // Racers under the top score pass -99; those on it, ties included, pass their x position
        // cut towards zero, so 2.9 gives 2. With scores 5, 7 and 7 the first gets -99 and the
        // other two their positions.
        if (c->GetScore() < maxscore)
            c->PlayEndGameAnim(-99);
        else
            c->PlayEndGameAnim(static_cast<int>(std::trunc(c->transform()->position().x)));
    }
}

void TapTimingManager::EndByScore() {
    const int maxscore = MaxScore();
    SetCharactersEndGame(maxscore);
    // The player loses only when strictly behind, so a tie for the top is a win.
    if (playerHorse && playerHorse->GetScore() < maxscore)
        Lose();
    else
        Win();
}

void TapTimingManager::Win() {
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current())
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    const TapTimingSettings s = Settings();
    // Games that set nextLevelAtEveryEnd don't advance the level here.
    if (!s.nextLevelAtEveryEnd && levelControl) levelControl->SetNextLevel();
    // LevelNow() is the copy from Awake(), so the tutorial's delay is still chosen after the level
    // control has moved on.
    Invoke("OpenWinUI", LevelNow() == 0 ? s.winDelayTutorial : s.winDelay);
}

void TapTimingManager::OpenWinUI() {
    if (winCam) winCam->SetActive(true);
    if (winUI) winUI->Show(true, true);
    if (finishText) finishText->SetActive(false);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
}

void TapTimingManager::Lose() {
    Invoke("OpenLoseUI", Settings().loseDelay);
}

void TapTimingManager::OpenLoseUI() {
    if (loseUI) loseUI->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::LOSE_TO_BOT);
}

void TapTimingManager::ContinuePlaying() {
    StartCoroutine(LoadNextScene());
}

engine::Routine TapTimingManager::LoadNextScene() {
    // The game runs over the master scene: it is reloaded through the game manager, which unloads this
    // scene first, rather than by loading it alone in place of every scene.
    if (loadingPanel) loadingPanel->SetActive(true);
    // The loading panel stays up for half a second before the reload begins.
    co_await Pelican::Yielders::Get(0.5f);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) {
        engine::Log::Error("TapTiming: no game manager to reload the game through");
        co_return;
    }
    gm->LoadLevelReplay();
}

void TapTimingManager::OnDestroy() {
    ShowMasterCamera(true);
    RestoreSceneLook();
    // A tutorial pause must not outlive the scene.
    engine().time().timeScale = 1.0f;
    // Unloading while the state is still Playing counts as quitting the level.
    if (gameState == GameState::Playing)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(LevelNow(), true);
    // Another manager may already have registered itself in its own Awake(); clearing without the
    // test would drop that one.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace MiniGame::HorseRacing
