/*
 * Gives the developer tools one shared gate, which logs a warning naming the refused tool.
 */
#include "core/tools/DeveloperMode.h"

#include "engine/core/Log.h"

namespace Tools {

bool DeveloperMode::Require(const std::string& what) {
    if (enabled_) return true;
    engine::Log::Warning(what + " is a developer tool and runs only in developer mode.");
    return false;
}

}  // namespace Tools
