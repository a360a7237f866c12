#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"

namespace TobiRK::SaveDoge {

// The bee look of one theme.
struct SkeletonsBeeEntry {
    TypeMap typeMap = TypeMap::Normal;
    std::string skeletonsBee;  // the bee's sprite
};

// The minigame's data: the dogs' animation names and the bee look of each theme.
struct LevelSaveDogeData {
    std::string ingameAnim = "idle";
    std::string winAnim = "happy";
    std::string loseAnim = "cry";
    std::vector<SkeletonsBeeEntry> skeletonsBeeEntries;

    // The bee look of the first entry with that theme; none (with a warning) when no entry has it.
    const std::string* GetSkeletonsBee(TypeMap typeMap) const;

    // The authored data of the game.
    static const LevelSaveDogeData& Default();
};

const char* ToString(TypeMap typeMap);

}  // namespace TobiRK::SaveDoge
