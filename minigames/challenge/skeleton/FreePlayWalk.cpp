/*
 * Filters a picker's entries down to the free ones and keeps a saved index, which is a position in
 * that filtered list and not an entry number.
 */
#include "minigames/challenge/skeleton/FreePlayWalk.h"

#include <algorithm>

#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::FreePlayWalk {

std::vector<int> Unlocked(const Pelican::UIChooseItem* chooser, int count, bool orFirst) {
    std::vector<int> unlocked;
    for (int i = 0; i < count; ++i)
        if (!chooser || !chooser->GetIsVideo(i)) unlocked.push_back(i);
    if (orFirst && unlocked.empty()) unlocked.push_back(0);
    return unlocked;
}

void Choose(ChallengeGame& game, const std::vector<int>& unlocked, int entry, int& index) {
    auto at = std::find(unlocked.begin(), unlocked.end(), entry);
    if (at == unlocked.end()) return;
    // With unlocked {0, 2, 5}, choosing entry 5 stores 2.
    index = static_cast<int>(at - unlocked.begin());
    game.SaveIndex(index);
}

void Advance(ChallengeGame& game, const std::vector<int>& unlocked, int& index) {
    int n = static_cast<int>(unlocked.size());
    // An index left beyond a list that has since shrunk also wraps to 0, as does an empty list.
    index = index + 1 >= n ? 0 : index + 1;
    game.SaveIndex(index);
}

}  // namespace Challenge::FreePlayWalk
