/*
 * Formats a time in seconds as minutes and seconds, and runs a callback after a wait by starting a
 * small coroutine on the given component.
 */
#include "core/utilities/level/QuilloStringHelper.h"

#include <cmath>
#include <cstdio>

#include "core/game/Yielders.h"
#include "engine/routine/Routine.h"

namespace Quillo {

namespace {
// The parameters are taken by value so that they live in the coroutine frame; a reference could
// dangle by the time the wait ends.
engine::Routine DelayedCall(float delayTime, std::function<void()> callBack) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callBack) callBack();
}
}  // namespace

std::string QuilloStringHelper::UpdateTimerDisplay(float timeToDisplay) {
    // Minutes are not carried into hours: 3725 s gives "62:05".
    int minutes = static_cast<int>(std::floor(timeToDisplay / 60.0f));
    int seconds = static_cast<int>(std::floor(std::fmod(timeToDisplay, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

engine::RoutineHandle QuilloStringHelper::CoroutineDelayedCall(engine::Component* entity, float delayTime,
                                                               std::function<void()> callBack) {
    if (!entity) return {};
    return entity->StartCoroutine(DelayedCall(delayTime, std::move(callBack)));
}

}  // namespace Quillo
