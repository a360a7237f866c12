#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "tests/support/TestData.h"

namespace utiltest {

// Makes the room's authored tables readable as packed resources.
inline void AddUtilityResources(engine::Engine& e) {
    e.resources().AddRoot(testsupport::SourcePath("core/utilities/data"));
}

}  // namespace utiltest
