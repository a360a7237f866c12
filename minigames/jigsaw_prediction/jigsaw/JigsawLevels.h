#pragma once

#include <vector>

#include "minigames/jigsaw_prediction/jigsaw/CollectionImageJig.h"
#include "minigames/jigsaw_prediction/jigsaw/GridConfig.h"

namespace Minigame::Tessarine {

// The authored levels of the jigsaw (3 x 3 up to 6 x 6, every fifth from level 10 hard) and of its
// princess mode, the tutorial's deal and the chapters of the picture menu.
struct JigsawLevels {
    static std::vector<GridConfig> Normal();
    static std::vector<GridConfig> Princess();
    // The tutorial's deal: the picture whole but for slices 1 and 2, which swapped places.
    static std::vector<int> TutorialOrder();
    static CollectionImageJig Chapters(const std::vector<GridConfig>& levels, bool princess);
};

}  // namespace Minigame::Tessarine
