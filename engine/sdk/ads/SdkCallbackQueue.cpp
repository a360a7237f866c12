/*
 * Each posted task holds a weak reference to a token owned by the queue and runs only while that
 * token lives.
 */
#include "engine/sdk/ads/SdkCallbackQueue.h"

#include <utility>

namespace engine::sdk {

SdkCallbackQueue::SdkCallbackQueue(MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), alive_(std::make_shared<char>(0)) {}

void SdkCallbackQueue::Post(double delaySeconds, std::function<void()> task) {
    std::weak_ptr<char> alive = alive_;
    dispatcher_.PostDelayed(delaySeconds, [alive, t = std::move(task)]() {
        if (alive.lock()) t();
    });
}

void SdkCallbackQueue::CancelAll() {
    // Replacing the token expires the old one.
    alive_ = std::make_shared<char>(0);
}

}  // namespace engine::sdk
