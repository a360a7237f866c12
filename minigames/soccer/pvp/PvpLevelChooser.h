#pragma once

namespace engine {
class Random;
}

namespace Pelican::VintorSoccer {

// Which level template a match uses: the first template for the very first match, then the template whose
// index is the number of matches played, and a uniform draw once that runs past the list. Answers -1 for
// an empty list.
int ChoosePvpLevelIndex(bool firstTime, int matchesPlayed, int templateCount, engine::Random& random);

}  // namespace Pelican::VintorSoccer
