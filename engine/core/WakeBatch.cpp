/*
 * Collects wakes per thread while a Scope is open and sends them when that thread's outermost
 * Scope ends. Notify queues into one process-wide list guarded by a mutex, and Forget removes
 * entries from it.
 */
#include "engine/core/WakeBatch.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Open scopes on this thread; at zero, Notify wakes at once.
thread_local int tDepth = 0;

struct PutOff {
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, std::condition_variable*>> wakes;
};

PutOff& Wakes() {
    static PutOff* wakes = new PutOff();  // never destroyed: a worker may forget its wake at exit
    return *wakes;
}

}  // namespace

WakeBatch::Scope::Scope() {
    ++tDepth;
}

WakeBatch::Scope::~Scope() {
    if (--tDepth > 0) return;
    PutOff& w = Wakes();
    const std::thread::id self = std::this_thread::get_id();
    // Sent under the lock, so that a worker forgetting its wake meanwhile waits until it is sent.
    std::lock_guard<std::mutex> lock(w.mutex);
    // Moves this thread's wakes to the tail, still in the order queued, and leaves other threads'
    // entries for their own scopes to send.
    auto mine = std::stable_partition(w.wakes.begin(), w.wakes.end(),
                                      [&](const auto& wake) { return wake.first != self; });
    for (auto it = mine; it != w.wakes.end(); ++it) it->second->notify_all();
    w.wakes.erase(mine, w.wakes.end());
}

void WakeBatch::Notify(std::condition_variable& cv) {
    if (tDepth == 0) {
        cv.notify_all();
        return;
    }
    PutOff& w = Wakes();
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(w.mutex);
    // Three requests for one condition variable within a batch end in a single notify_all.
    for (const auto& wake : w.wakes)
        if (wake.first == self && wake.second == &cv) return;
    w.wakes.emplace_back(self, &cv);
}

void WakeBatch::Forget(std::condition_variable& cv) {
    PutOff& w = Wakes();
    std::lock_guard<std::mutex> lock(w.mutex);
    // Matches whichever thread queued it, since several batches may hold the same pointer.
    w.wakes.erase(
        std::remove_if(w.wakes.begin(), w.wakes.end(), [&](const auto& wake) { return wake.second == &cv; }),
        w.wakes.end());
}

}  // namespace engine
