#pragma once

#include "core/data/DataLevel.h"

namespace Pelican {

// The hub's editor records: the tile list in hub order with titles, icons, new and hot badges and video
// locks.
const DataLevel& HubLevelData();

}  // namespace Pelican
