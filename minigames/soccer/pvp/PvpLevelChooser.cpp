/*
 * Picks a match's arena index through early returns, with the empty list handled first.
 */
#include "minigames/soccer/pvp/PvpLevelChooser.h"

#include "engine/core/Random.h"

namespace Pelican::VintorSoccer {

int ChoosePvpLevelIndex(bool firstTime, int matchesPlayed, int templateCount, engine::Random& random) {
    if (templateCount <= 0) return -1;
    if (firstTime) return 0;
    // With 4 templates, 3 played gives 3; 4 played, or a negative count, goes to the draw.
    if (matchesPlayed >= 0 && matchesPlayed < templateCount) return matchesPlayed;
    return random.Range(0, templateCount);
}

}  // namespace Pelican::VintorSoccer
