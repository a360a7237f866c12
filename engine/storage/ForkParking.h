#pragma once

namespace engine {

// A background thread that a fork() must find parked. fork() copies only the thread that calls it: a lock
// that another thread holds at that moment stays taken in the copy for ever. That holds for the object's
// own lock and for the locks inside the allocator and the thread library, which sanitizer runtimes do not
// guard across a fork. So, before the copy is made, every registered object lets its thread finish what it
// has in hand and wait for work, and holds its lock across the fork; after it, the parent goes on and the
// copy starts with a fresh lock and fresh wake-ups, no thread of its own waiting on them.
class ForkParking {
public:
    ForkParking(const ForkParking&) = delete;
    ForkParking& operator=(const ForkParking&) = delete;

protected:
    ForkParking() = default;
    ~ForkParking() = default;
    // Registered objects are parked at every fork; an object leaves before its thread stops.
    void JoinForkParking();
    void LeaveForkParking();

    // Returns with the object's lock held and its thread (if it runs in this process) waiting for work.
    virtual void ParkForFork() = 0;
    // Releases what ParkForFork took; in the copy, also gives the object fresh wake-ups.
    virtual void ResumeAfterFork(bool inChild) = 0;

private:
    static void Prepare();
    static void InParent();
    static void InChild();
};

}  // namespace engine
