#pragma once

#include <vector>

namespace Pelican {
class UIChooseItem;
}

namespace Challenge {

class ChallengeGame;

// NORMAL picker play's walk through a picker's entries: the entries not behind a video, in order, with the
// saved place among them.
namespace FreePlayWalk {

// The entries of a picker of `count` that are not behind a video (all of them without a picker); with
// `orFirst`, the first entry when every one is behind a video.
std::vector<int> Unlocked(const Pelican::UIChooseItem* chooser, int count, bool orFirst = true);
// The picker's choice taken: its place among the unlocked entries becomes the saved place; a choice not
// among them leaves the place as it was.
void Choose(ChallengeGame& game, const std::vector<int>& unlocked, int entry, int& index);
// A win: the saved place moves on to the next unlocked entry, from the last back to the first.
void Advance(ChallengeGame& game, const std::vector<int>& unlocked, int& index);

}  // namespace FreePlayWalk

}  // namespace Challenge
