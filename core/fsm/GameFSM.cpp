/*
 * Builds the three game states and gives each its action, then carries out the game's work at
 * state changes. ChangeState records the requested state and moves the machine, whose passes call
 * OnExit of the old action and OnEnter of the new one. Those calls show the level bars, start the
 * level, send the level events and start or stop sounds. The actions reach the level through the
 * game manager or the singletons and skip what is absent.
 */
#include "core/fsm/GameFSM.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/game/Yielders.h"
#include "core/gateways/AnalyticsGateway.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"

namespace Pelican {

GameFSM::GameFSM(GameManager* gameManager) : FSM("Game FSM") {
    lobbyGameState_ = AddState(static_cast<int>(GameState::LOBBY));
    inGameState_ = AddState(static_cast<int>(GameState::IN_GAME));
    endGameState_ = AddState(static_cast<int>(GameState::END_GAME));
    // Each action takes its state as owner, so the states come first. AddAction would warn about
    // an action whose owner is another state.
    lobbyGameAction_ = std::make_unique<::Pelican::FSM::LobbyAction>(gameManager, lobbyGameState_);
    inGameAction_ = std::make_unique<::Pelican::FSM::InGameAction>(gameManager, inGameState_);
    endGameAction_ = std::make_unique<::Pelican::FSM::EndgameAction>(gameManager, endGameState_);
    lobbyGameState_->AddAction(lobbyGameAction_.get());
    inGameState_->AddAction(inGameAction_.get());
    endGameState_->AddAction(endGameAction_.get());
}

void GameFSM::ChangeState(GameState state) {
    // Set before the passes run, so actions and their listeners already read the new value. It
    // also changes for a value without a state, where the machine stays where it was.
    CurrentGameState = state;
    switch (state) {
        case GameState::LOBBY:
            ChangeToState(lobbyGameState_);
            break;
        case GameState::IN_GAME:
            ChangeToState(inGameState_);
            break;
        case GameState::END_GAME:
            ChangeToState(endGameState_);
            break;
        default: {
            // A value without a name is shown as the type with its number.
            std::string_view name = ToString(state);
            std::string text = name.empty() ? "GameState(" + std::to_string(static_cast<int>(state)) + ")"
                                            : std::string(name);
            engine::Log::Error(text + " has not been set up.");
            break;
        }
    }
}

namespace FSM {

void LobbyAction::OnEnter() {
    engine::Log::Info("OnEnter Lobby");
    PelicanFSMAction::OnEnter();
    GameManager* gm = GetGameManager();
    UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (!gm) return;
    if (gm->typeLevelPlay == TypeLevelPlay::CHALLENGE) {
        if (ui && ui->uiInGameChallenge) {
            // The bar tells the challenge level being played.
            ui->uiInGameChallenge->Init();
            ui->uiInGameChallenge->Show(true, true);
        }
        int level = PlayerDataManager::Instance() ? PlayerDataManager::Instance()->GetDisplayLevel() : 1;
        AnalyticsGateway::Get().StartLevelEvent(level, true);
        return;
    }
    // The choice rests on levelNow, so it must hold the new minigame's index before LOBBY is
    // entered. These four levels skip the normal bar.
    auto now = static_cast<LEVEL_NAME>(gm->levelNow);
    bool ownBar = now == LEVEL_NAME::LVL_CUT_CHALLENGE || now == LEVEL_NAME::LVL_SCREAM_CHICKEN ||
                  now == LEVEL_NAME::LVL_PERFECT_PITCH || now == LEVEL_NAME::LVL_SOCCER_WC;
    if (!ownBar && ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(true, true);
}

void InGameAction::OnEnter() {
    engine::Log::Info("OnEnter Ingame");
    PelicanFSMAction::OnEnter();
    if (LevelManager* lm = LevelManager::Instance()) {
        // Entering IN_GAME is what starts the level; GameManager::StartLevel only changes the
        // state.
        lm->StartLevel();
    } else {
        engine::Log::Warning("IN_GAME entered without a level manager.");
    }
}

void InGameAction::OnExit() {
    PelicanFSMAction::OnExit();
    if (SoundManager* sm = SoundManager::Instance()) sm->StopSound(GameSound::BGM);
}

void EndgameAction::OnEnter() {
    PelicanFSMAction::OnEnter();
    SoundManager* sm = SoundManager::Instance();
    if (sm) sm->StopFootStep();
    GameManager* gm = GetGameManager();
    // EndLevel raises the level only after this pass, so the events below carry the number of the
    // level just played.
    int level = gm ? gm->CurrentLevel() : 1;
    engine::Log::Info("CurrentLevel_" + std::to_string(level));
    LevelManager* lm = gm ? gm->GetLevelManager() : nullptr;
    // The outcome comes from the level manager, not from the argument of EndLevel, so Result must
    // be set before END_GAME is entered. While it is NotDecided, neither event is sent.
    LevelResult result = lm ? lm->Result : LevelResult::NotDecided;
    if (result == LevelResult::Lose) AnalyticsGateway::Get().LoseLevelEvent(level, REASON_LOSE::STUCK_LEVEL);
    if (result == LevelResult::Win) AnalyticsGateway::Get().WinLevelEvent(level);
    if (gm) gm->StartCoroutine(gm->WaitSecondsRoutine(0.4f));
    if (sm) sm->PlayFxSound(result);
}

void EndgameAction::OnExit() {
    PelicanFSMAction::OnExit();
    GameManager* gm = GetGameManager();
    LevelManager* lm = gm ? gm->GetLevelManager() : nullptr;
    // Picks the sound by the same Result that OnEnter played, so Result must not change before
    // this state is left.
    if (SoundManager* sm = SoundManager::Instance()) sm->StopSound(lm ? lm->Result : LevelResult::NotDecided);
}

}  // namespace FSM
}  // namespace Pelican
