/*
 * Defines the computer levels and gives each a fixed text; the returned views point at string
 * literals, so they stay valid for the whole run.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace TicTacToe::SamoLD {

// Computer levels; None is a game between two people.
enum class AIDifficulty : int32_t { None = 0, Easy = 1, Medium = 2, Hard = 3, Challenge = 4 };

constexpr std::string_view ToString(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::Easy:
            return "Easy";
        case AIDifficulty::Medium:
            return "Medium";
        case AIDifficulty::Hard:
            return "Hard";
        case AIDifficulty::Challenge:
            return "Challenge";
        case AIDifficulty::None:
            break;
    }
    // Also the answer for a number cast to the enum that matches no level.
    return "None";
}

}  // namespace TicTacToe::SamoLD
