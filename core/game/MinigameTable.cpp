/*
 * Keeps minigame registrations in two lists, one looked up by LEVEL_NAME value and one by word,
 * and hands out pointers to the stored builders. The registration methods all build an Entry and
 * pass it to Put, which decides between appending and replacing. Since the builders live inside
 * vectors, a pointer from Find or FindUnnamed holds only until the next registration in that list.
 */
#include "core/game/MinigameTable.h"

#include <utility>

#include "engine/core/Log.h"

namespace Pelican {

namespace {

MinigameTable::Entry* FindEntry(std::vector<MinigameTable::Entry>& entries, const std::string& word) {
    for (auto& entry : entries)
        if (entry.word == word) return &entry;
    return nullptr;
}

// Words are unique within one list only. A replacement takes over the old position, so
// registration order is unchanged, but it brings its own title and challenge flag: Add after
// AddChallenge for the same value takes the game out of CHALLENGE play.
void Put(std::vector<MinigameTable::Entry>& entries, MinigameTable::Entry entry) {
    if (MinigameTable::Entry* existing = FindEntry(entries, entry.word)) {
        engine::Log::Warning("The minigame " + entry.word +
                             " is registered twice; the later builder is kept.");
        *existing = std::move(entry);
        return;
    }
    entries.push_back(std::move(entry));
}

}  // namespace

void MinigameTable::Add(LEVEL_NAME level, SceneBuilder build) {
    Put(named_, Entry{level, std::string(ToString(level)), std::move(build), {}, false});
}

void MinigameTable::AddUnnamed(std::string word, SceneBuilder build, std::string title) {
    Put(unnamed_, Entry{LEVEL_NAME::NONE, std::move(word), std::move(build), std::move(title), false});
}

void MinigameTable::AddChallenge(std::string word, std::string title, SceneBuilder build) {
    Put(unnamed_, Entry{LEVEL_NAME::NONE, std::move(word), std::move(build), std::move(title), true});
}

void MinigameTable::AddChallenge(LEVEL_NAME level, SceneBuilder build) {
    Put(named_, Entry{level, std::string(ToString(level)), std::move(build), {}, true});
}

const SceneBuilder* MinigameTable::Find(LEVEL_NAME level) const {
    for (const auto& entry : named_)
        if (entry.level == level) return &entry.build;
    return nullptr;
}

const SceneBuilder* MinigameTable::FindUnnamed(const std::string& word) const {
    for (const auto& entry : unnamed_)
        if (entry.word == word) return &entry.build;
    return nullptr;
}

}  // namespace Pelican
