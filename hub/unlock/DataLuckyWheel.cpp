/*
 * Draws a random index into the wheel's slot list, checking for an empty list first because it has
 * no index to draw.
 */
#include "hub/unlock/DataLuckyWheel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican {

int DataLuckyWheel::GetIdLuckyWheel() const {
    if (ListDataRewrds.empty()) {
        engine::Log::Warning("The lucky wheel has no slots.");
        return -1;
    }
    return engine::Engine::Current()->random().Range(0, static_cast<int>(ListDataRewrds.size()));
}

}  // namespace Pelican
