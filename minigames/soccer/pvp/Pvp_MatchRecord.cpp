/*
 * Connects a match to the saved player data and to analytics. ChooseLevel and DrawOpponentName
 * prepare the match, StartMatch reports its beginning, and FinishMatch saves the result before
 * reporting it. The methods keep no state of their own; what lasts lives in PlayerDataManager.
 */
#include "minigames/soccer/pvp/Pvp_MatchRecord.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/utilities/Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "minigames/soccer/pvp/PvpLevelChooser.h"
#include "services/analytics/Analytics.h"

namespace Pelican::VintorSoccer {

int Pvp_MatchRecord::ChooseLevel(int templateCount, engine::Random& random) {
    auto* data = PlayerDataManager::Instance();
    // Missing player data also ends in -1, with the same log message, so callers must check the
    // index before using it.
    if (templateCount <= 0 || data == nullptr) {
        engine::Log::Error("PvP match has no level template");
        return -1;
    }
    bool first = data->GetFirstTimePvp();
    int index = ChoosePvpLevelIndex(first, data->GetNumberOfPlayPvp(), templateCount, random);
    // The flag is set only after the choice, which still needs the first-match value read above.
    if (first) data->SetFirstTimePvp();
    std::string line = "CURRENT INDEX OF LEVEL IS ";
    line.append(std::to_string(index));
    engine::Log::Info(line);
    return index;
}

std::string Pvp_MatchRecord::DrawOpponentName(engine::Random& random) {
    const auto& names = Pelican::Utilities::Helper::listEnemyName();
    // The upper bound is exclusive, so five names give indexes 0 to 3. An empty list gives an
    // empty name, which is stored as well.
    std::string name = names.empty()
                           ? std::string()
                           : names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size()) - 1))];
    if (auto* data = PlayerDataManager::Instance()) data->SetPvpEnemyName(name);
    return name;
}

void Pvp_MatchRecord::StartMatch() {
    Analytics::LogEventByName("pvp_started_");
}

void Pvp_MatchRecord::FinishMatch(LevelResult result) {
    auto* data = PlayerDataManager::Instance();
    // Without player data nothing is saved and neither analytics event is sent.
    if (data == nullptr) {
        engine::Log::Error("PvP match result without saved data");
        return;
    }
    // The match count and the win count are saved as one step.
    SaveStep::Run("PvP match", [&] {
        data->SetNumberOfPlayPvp(1);
        if (result == LevelResult::Win) data->IncreaseNumberOfWinPvp();
    });
    Analytics::LogEventByName("pvp_played_");
    // A win sends both events, the played one first.
    if (result == LevelResult::Win) Analytics::LogEventByName("pvp_won_");
}

}  // namespace Pelican::VintorSoccer
