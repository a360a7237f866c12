#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/LevelName.h"

namespace engine {
class Scene;
}

namespace Pelican {

using SceneBuilder = std::function<void(engine::Scene&)>;

// The minigames the app can open and the builders of their scenes. Each minigame family fills it from its
// own folder, one registration per game (see Register...Minigames in minigames/<family>/); the scene table
// reads it. A minigame with a LEVEL_NAME value is registered under that value; the minigames without one
// (the challenge games and the others reached through lists of their own) are entries of one list of
// their own, each under a word that stands for its name where the core builds a label from it.
class MinigameTable {
public:
    struct Entry {
        LEVEL_NAME level = LEVEL_NAME::NONE;  // NONE for an entry of the list without LEVEL_NAME values
        std::string word;                     // the LEVEL_NAME text, or the entry's own word
        SceneBuilder build;
        std::string title;       // the hub tile's title of an unnamed entry (the word when empty)
        bool challenge = false;  // one of the games CHALLENGE play runs through
    };

    // Registers a minigame under its LEVEL_NAME value; a second registration of the value replaces the
    // first with a logged warning.
    void Add(LEVEL_NAME level, SceneBuilder build);
    // Registers a minigame without a LEVEL_NAME value under its word (upper case, no spaces), with the hub
    // tile's title (the word when empty).
    void AddUnnamed(std::string word, SceneBuilder build, std::string title = {});
    // Registers a challenge game: an unnamed entry with its hub title that CHALLENGE play runs through.
    void AddChallenge(std::string word, std::string title, SceneBuilder build);
    // Registers a minigame under its LEVEL_NAME value that CHALLENGE play also runs through; the sequence
    // takes these after the unnamed challenge games, in registration order.
    void AddChallenge(LEVEL_NAME level, SceneBuilder build);

    // The builder registered for a value, or null.
    const SceneBuilder* Find(LEVEL_NAME level) const;
    const SceneBuilder* FindUnnamed(const std::string& word) const;
    // Registration order.
    const std::vector<Entry>& Named() const { return named_; }
    const std::vector<Entry>& Unnamed() const { return unnamed_; }

private:
    std::vector<Entry> named_;
    std::vector<Entry> unnamed_;
};

}  // namespace Pelican
