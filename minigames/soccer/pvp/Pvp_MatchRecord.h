#pragma once

#include <string>

#include "core/SharedEnums.h"

namespace engine {
class Random;
}

namespace Pelican::VintorSoccer {

// What a turn-based match keeps and reports: the level template it uses, the opponent's name, and the
// played and won counters with their analytics events. Nothing else is saved while a match runs.
class Pvp_MatchRecord {
public:
    // The template for this match; the first-match flag is set at once. Logs an error and answers -1 for
    // an empty template list.
    static int ChooseLevel(int templateCount, engine::Random& random);
    // Draws and stores the opponent's display name. The list's last entry is never drawn.
    static std::string DrawOpponentName(engine::Random& random);
    static void StartMatch();
    // A finished match counts as played; a win also as won. Draws and losses count only as played.
    static void FinishMatch(LevelResult result);
};

}  // namespace Pelican::VintorSoccer
