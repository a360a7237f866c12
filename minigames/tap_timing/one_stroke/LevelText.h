#pragma once

#include <optional>
#include <string>
#include <vector>

namespace OnelineGame {

// A level read from its text "cols,rows,id,id,...": the id of the cell in column c and row r (row 0 on
// top) is c + cols * r; the ids are the solution path in drawing order from the start cell, every cell not
// listed is a wall.
struct LevelLayout {
    int columns = 0;
    int rows = 0;
    std::vector<int> path;
};

// The layout, or nullopt with the reason in `error` when the text is not integers, a side is not
// positive, the board is too large, an id is off the grid or repeated, a step does not go to a neighbour
// (left, right, up or down), or there is no path.
std::optional<LevelLayout> ParseLevelText(const std::string& text, std::string* error = nullptr);

}  // namespace OnelineGame
