/*
 * Each posted task holds a weak reference to alive_, which expires with this object, so the check
 * at run time skips tasks left behind.
 */
#include "engine/sdk/platform/DelayedCalls.h"

#include <utility>

namespace engine::sdk {

DelayedCalls::DelayedCalls(MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), alive_(std::make_shared<int>(0)) {}

void DelayedCalls::After(double seconds, std::function<void()> task) {
    if (!task) return;
    std::weak_ptr<int> watch = alive_;
    dispatcher_.PostDelayed(seconds, [watch, t = std::move(task)]() {
        if (!watch.expired()) t();
    });
}

}  // namespace engine::sdk
