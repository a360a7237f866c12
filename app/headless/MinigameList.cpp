/*
 * Builds the list in two passes: first the LEVEL_NAME values in index order, then the table's
 * entries that have just a word. Both go through one helper, so the columns stay the same.
 */
#include "app/headless/MinigameList.h"

#include "core/LevelName.h"
#include "hub/data/HubLevelData.h"
#include "hub/level/RewardTexts.h"
#include "scenes/MinigameScenes.h"

namespace app {

std::vector<std::string> MinigameListLines() {
    const Pelican::MinigameTable& table = Pelican::Minigames();
    const Pelican::DataLevel& hub = Pelican::HubLevelData();
    std::vector<std::string> out;
    auto line = [&out](const std::string& name, std::string title, bool built) {
        if (title.empty()) title.assign(1, '-');
        out.push_back(name + "\t" + title + "\t" + (built ? "built" : "placeholder"));
    };
    for (int i = 0; i < kLevelNameCount; ++i) {
        auto level = static_cast<LEVEL_NAME>(i);
        const Pelican::SceneBuilder* build = table.Find(level);
        // A missing builder and an empty one both count as a placeholder.
        line(std::string(ToString(level)), Quillo::Minigame::UserLevel::GameName(&hub, level),
             build && *build);
    }
    // Without a title, the word fills both columns.
    for (const Pelican::MinigameTable::Entry& e : table.Unnamed())
        line(e.word, e.title.empty() ? e.word : e.title, static_cast<bool>(e.build));
    return out;
}

}  // namespace app
