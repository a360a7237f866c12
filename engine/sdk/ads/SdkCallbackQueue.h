#pragma once

#include <functional>
#include <memory>

#include "engine/core/MainThreadDispatcher.h"

namespace engine::sdk {

// Delivers a simulated SDK's callbacks later on the main thread, the way a real SDK does: never inside the
// call that caused them. Callbacks still queued when the owner is destroyed (or CancelAll is called) are
// dropped instead of reaching a dead object.
class SdkCallbackQueue {
public:
    explicit SdkCallbackQueue(MainThreadDispatcher& dispatcher);
    SdkCallbackQueue(const SdkCallbackQueue&) = delete;
    SdkCallbackQueue& operator=(const SdkCallbackQueue&) = delete;

    // Runs the task on the main thread after the given unscaled seconds (at the next pump when 0 or less).
    void Post(double delaySeconds, std::function<void()> task);
    // Drops every callback posted so far.
    void CancelAll();

    MainThreadDispatcher& Dispatcher() { return dispatcher_; }

private:
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<char> alive_;
};

}  // namespace engine::sdk
