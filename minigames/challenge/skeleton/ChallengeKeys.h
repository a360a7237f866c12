#pragma once

#include <string>

namespace Challenge {

// The saved-key families of a challenge game: a fixed prefix followed by the game's own word.
struct ChallengeKeys {
    static std::string Tut(const std::string& word) { return "Tut" + word; }
    static std::string Win(const std::string& word) { return "Win" + word; }
    static std::string CurrentLevel(const std::string& word) { return "currentLevel" + word; }
    static std::string Index(const std::string& word) { return "index_" + word; }
    static std::string Highscore(const std::string& word) { return "Highscore_" + word; }
    static std::string Free(const std::string& word) { return "free_" + word; }
};

// value modulo count, never negative; 0 for an empty list. Saved levels, list positions and variant
// indices past their list come back into it this way.
inline int WrapIndex(int value, int count) {
    if (count <= 0) return 0;
    int r = value % count;
    return r < 0 ? r + count : r;
}

}  // namespace Challenge
