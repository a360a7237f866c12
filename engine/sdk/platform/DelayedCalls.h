#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadDispatcher.h"

namespace engine::sdk {

// Posts an owner's continuations to the main thread after a delay of unscaled time. A task whose owner has
// been destroyed by the time it is due is dropped, so a simulated service can die with calls in flight.
class DelayedCalls {
public:
    explicit DelayedCalls(MainThreadDispatcher& dispatcher);
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Never runs the task inside this call, even for a delay of zero.
    void After(double seconds, std::function<void()> task);

    MainThreadDispatcher& Dispatcher() { return dispatcher_; }

private:
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<int> alive_;
};

}  // namespace engine::sdk
