#pragma once

#include <functional>
#include <string>

namespace testsupport {

// A flow played in forked children, each killed right after its k-th store write (k = 1, 2, ...), until
// a child gets through the flow unkilled. Writes count from the end of start() on; the store's commit of
// a group of writes counts as one more write.
struct KillTrial {
    // Parent: closes the game before each fork, so no database connection crosses it, and puts back the
    // saved game the flow starts from (see ResetDataFolder).
    std::function<void()> closeGame;
    // Child: starts the game and brings it to the flow (these writes are not counted).
    std::function<void()> start;
    // Child: the flow whose writes are counted; false when it could not be played.
    std::function<bool()> act;
    // Parent, after each child: killedAfter is the write the child was killed after, or 0 when it played
    // the whole flow.
    std::function<void(int killedAfter)> check;
};

// Empties a data folder, for a closeGame that starts each trial afresh.
void ResetDataFolder(const std::string& folder);

// Runs the trials and answers how many writes the whole flow made (-1 when a child failed to play it).
int KillAtEveryWrite(const KillTrial& trial, int maxWrites = 400);

}  // namespace testsupport
