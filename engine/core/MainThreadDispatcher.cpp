/*
 * Collects tasks under a mutex and runs them in Pump, outside the lock. Delayed tasks wait in
 * their own list until their time has run down, then join the queue behind the tasks already
 * there.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::Post(Task task) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(task));
}

void MainThreadDispatcher::PostDelayed(double seconds, Task task) {
    if (seconds <= 0.0) {
        // Post takes the lock itself, so it must be called before this method locks the mutex.
        Post(std::move(task));
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    delayed_.push_back({seconds, std::move(task)});
}

void MainThreadDispatcher::Pump(double unscaledDt) {
    std::vector<Task> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < delayed_.size();) {
            delayed_[i].remaining -= unscaledDt;
            // The small tolerance absorbs rounding left by repeated subtraction, which could
            // otherwise hold a task back one more frame.
            if (delayed_[i].remaining <= 1e-9) {
                queue_.push_back(std::move(delayed_[i].task));
                delayed_.erase(delayed_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    // Tasks posted by tasks run in the same pump, bounded so that a task that re-posts itself cannot hang.
    for (int round = 0; round < 64; ++round) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (queue_.empty()) break;
            due.swap(queue_);
        }
        // Runs unlocked so that tasks can call Post. What remains after 64 rounds waits for the
        // next pump.
        for (auto& t : due) t();
        due.clear();
    }
}

size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + delayed_.size();
}

}  // namespace engine
