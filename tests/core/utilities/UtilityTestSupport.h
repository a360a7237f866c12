#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace utiltest {

// Makes the room's authored tables readable as packed resources.
inline void AddUtilityResources(engine::Engine& e) {
    e.resources().AddRoot(std::string(MG_SOURCE_DIR) + "/core/utilities/data");
}

}  // namespace utiltest
