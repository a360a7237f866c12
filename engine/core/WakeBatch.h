#pragma once

#include <condition_variable>

namespace engine {

// Wakes of background workers asked for on a thread inside a batch are sent together when its outermost
// batch closes. A frame is one batch: a frame that hands several writes to its workers wakes each of them
// once, after its own work, instead of giving its core to a worker after every hand-off.
//
// A thread that is about to wait for a worker wakes it directly first (a put-off wake would never come
// while it waits); a worker that goes away forgets its wake first.
class WakeBatch {
public:
    // Opens a batch on the calling thread for the scope's life (batches nest).
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Wakes every waiter on `cv` now, or when the calling thread's batch closes.
    static void Notify(std::condition_variable& cv);
    // Drops `cv` from the wakes put off on any thread (call before the condition variable goes).
    static void Forget(std::condition_variable& cv);
};

}  // namespace engine
