#pragma once

#include <string>
#include <vector>

namespace Pelican {

// How one locked play mode opens: at a shown player level, or after a number of rewarded videos.
struct InfoModeUnlock {
    std::string Icon;
    int LevelUnlock = 0;
    int NumberVideo = 0;
};

// One record per TypeModeUnlock value.
struct DataUnlockModeMinigame {
    std::vector<InfoModeUnlock> listInfoMode;
};

}  // namespace Pelican
