/*
 * Switches the engine's log off for the fuzz targets.
 */
#include "fuzz/FuzzScratch.h"

#include "engine/core/Log.h"

namespace fuzzsupport {

void QuietLog() {
    engine::Log::SetEnabled(false);
}

}  // namespace fuzzsupport
