#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Continuations of background work, run on the main thread during the frame.
// Post() may be called from any thread; PostDelayed() only from the main thread and counts unscaled time.
class MainThreadDispatcher {
public:
    using Task = std::function<void()>;

    void Post(Task task);
    void PostDelayed(double seconds, Task task);
    // Runs every due task, including those posted while pumping that are already due.
    void Pump(double unscaledDt);
    size_t PendingCount() const;

private:
    struct Delayed {
        double remaining;
        Task task;
    };
    mutable std::mutex mutex_;
    std::vector<Task> queue_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
