/*
 * Declares the game's state machine and the actions that tie its states to the game manager. The
 * base action raises an event on entering and on leaving, and the derived actions add their work
 * around it. GameFSM keeps the actions alive, while the states belong to the base machine.
 */
#pragma once

#include <memory>

#include "core/SharedEnums.h"
#include "core/fsm/FSM.h"
#include "engine/core/Event.h"

namespace Pelican {

class GameManager;

namespace FSM {

// An action of the game state machine: knows the game manager and raises Entered and Exited.
class PelicanFSMAction : public Common::FSM::FSMAction {
public:
    PelicanFSMAction(GameManager* gameManager, Common::FSM::FSMState* owner)
        : FSMAction(owner), gameManager_(gameManager) {}
    GameManager* GetGameManager() const { return gameManager_; }
    // Raised by the base OnEnter and OnExit, so an override that doesn't call the base version
    // leaves listeners without the event.
    engine::Event<> Entered;
    engine::Event<> Exited;
    void OnEnter() override { Entered.Invoke(); }
    void OnExit() override { Exited.Invoke(); }

private:
    // Not owned; the derived actions check it for null before use.
    GameManager* gameManager_;
};

class LobbyAction : public PelicanFSMAction {
public:
    using PelicanFSMAction::PelicanFSMAction;
    void OnEnter() override;
    std::string ToString() const override { return "LobbyAction"; }
};

class InGameAction : public PelicanFSMAction {
public:
    using PelicanFSMAction::PelicanFSMAction;
    void OnEnter() override;
    void OnExit() override;
    std::string ToString() const override { return "InGameAction"; }
};

class EndgameAction : public PelicanFSMAction {
public:
    using PelicanFSMAction::PelicanFSMAction;
    void OnEnter() override;
    void OnExit() override;
    std::string ToString() const override { return "EndgameAction"; }
};

class ReviveAction : public PelicanFSMAction {
public:
    using PelicanFSMAction::PelicanFSMAction;
};

}  // namespace FSM

// The game state machine of the master scene: LOBBY, IN_GAME and END_GAME with one action each.
class GameFSM : public Common::FSM::FSM {
public:
    explicit GameFSM(GameManager* gameManager);

    // Holds the last state asked for through ChangeState. It reads LOBBY even before a state is
    // entered, when GetCurrentState() still gives -1, and the inherited ChangeToState, Start and
    // SendEvent don't update it.
    GameState CurrentGameState = GameState::LOBBY;
    void ChangeState(GameState state);

    Common::FSM::FSMState* LobbyGameState() const { return lobbyGameState_; }
    Common::FSM::FSMState* InGameState() const { return inGameState_; }
    Common::FSM::FSMState* EndGameState() const { return endGameState_; }
    // The machine builds no such state, so callers get null here and from PreparationState.
    Common::FSM::FSMState* ReviveGameState() const { return nullptr; }
    Common::FSM::FSMState* PreparationState() const { return nullptr; }

private:
    Common::FSM::FSMState* lobbyGameState_;
    Common::FSM::FSMState* inGameState_;
    Common::FSM::FSMState* endGameState_;
    // The states keep only raw pointers to these. The namespace is written in full because inside
    // this class FSM means the base class.
    std::unique_ptr<::Pelican::FSM::LobbyAction> lobbyGameAction_;
    std::unique_ptr<::Pelican::FSM::InGameAction> inGameAction_;
    std::unique_ptr<::Pelican::FSM::EndgameAction> endGameAction_;
};

}  // namespace Pelican
