#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "minigames/board_arcade/tictactoe/AIDifficulty.h"
#include "minigames/board_arcade/tictactoe/BoardState.h"

namespace TicTacToe::SamoLD {

// The computer opponent and the hint: on every move request it picks a cell for the side to move and hands
// it to that cell's ComputerTurn.
class AIController : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Play(AIDifficulty difficulty);
    // The cell the level would pick now, without touching the board; none between games.
    std::optional<BoardState::Cell> ChooseCell(AIDifficulty difficulty);

private:
    int subscription_ = 0;
};

}  // namespace TicTacToe::SamoLD
