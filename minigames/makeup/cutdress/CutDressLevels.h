#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace TobiRK::Minigame::CutDress {

// One level of the table: its template, page icon and background.
struct LevelItemData {
    std::string cutDressLevel;
    std::string levelIcon;
    bool isMoveUp = false;
    std::string spriteBG;
};

struct CutDressLevelItemDB {
    std::vector<LevelItemData> levelItems;
};

// Registers the dress templates under "CutDress/Level_<n>" and answers the level table.
const CutDressLevelItemDB& RegisterCutDressLevels(engine::Engine& engine);

}  // namespace TobiRK::Minigame::CutDress
