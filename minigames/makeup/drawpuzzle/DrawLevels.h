#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace TobiRK::Minigame::DrawPuzze {

// A box in the level's space: its centre and size.
struct DrawBox {
    engine::Vector2 center;
    engine::Vector2 size;
};

// One authored puzzle: the allowed area, the walls inside it (no stroke may cross them), the points the
// stroke must pass, how close it must come, and a stroke that solves it (shown by the hint).
struct DrawRecipe {
    std::string name;
    DrawBox area;
    std::vector<DrawBox> walls;
    std::vector<engine::Vector2> points;
    float distanceCheck = 0.45f;
    std::vector<engine::Vector2> solution;
    engine::Color colour;
};

// The authored puzzles in play order.
const std::vector<DrawRecipe>& DrawRecipes();

// Registers every puzzle as the template "DrawPuzzle/Level_<n>" (n from 1) and answers the paths in order.
std::vector<std::string> RegisterDrawLevels(engine::Engine& engine);

}  // namespace TobiRK::Minigame::DrawPuzze
