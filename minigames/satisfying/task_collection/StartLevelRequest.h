#pragma once

#include "minigames/satisfying/task_collection/LevelInfo.h"

namespace Quillo::Moravind {

// Starts a level chosen on a select screen through the loader. A request while another level is on its
// way is ignored, so a second tap cannot load a level twice.
struct StartLevelRequest {
    // Behind the core's loading screen (the level's manager closes it when the level starts).
    static bool WithLoadingScreen(const LevelInfo& level);
    // At once, without the loading screen.
    static bool Direct(const LevelInfo& level);
};

}  // namespace Quillo::Moravind
