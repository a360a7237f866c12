#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/ForkParking.h"

struct sqlite3;

namespace engine {

// The preference store's disk work that waits on syncs: folding the journal into the main file, starting
// the journal afresh and taking the last-known-good copy. It runs on a thread of its own with its own
// connection, so no frame waits for the disk; values are durable before it sees them (their setters wrote
// them to the journal), so nothing depends on when it runs.
class StoreWorker final : private ForkParking {
public:
    explicit StoreWorker(std::string path);
    // Finishes the queued work, folds the journal in a last time and closes (see Stop).
    ~StoreWorker();
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    // Asks for the journal to be folded in; with copy, the last-known-good copy is taken afterwards when the
    // saved values changed since the last one. Returns at once.
    void RequestCheckpoint(bool copy);
    // Checks the last-known-good copy and takes a new one if it is missing or does not read.
    void RequestCopyCheck();
    // The main connection committed a change (for the copy) at this moment (for staying out of its way).
    void NoteCommit();
    // A value was removed: the next copy may hold fewer values than the last one. Without a removal a
    // store holding fewer values than its copy has lost some, and the copy is kept.
    void NoteRemoval() { removals_.fetch_add(1, std::memory_order_relaxed); }
    // Blocks until the queued work is done.
    void WaitIdle();
    // Finishes the queued work, folds the journal in a last time, takes the copy if the values changed since
    // the last one and closes the thread's connection (the last to close removes the journal).
    void Stop();
    // Lines for the log, gathered on the thread and handed to the main thread.
    bool HasMessages() const { return hasMessages_.load(std::memory_order_relaxed); }
    std::vector<std::pair<LogLevel, std::string>> TakeMessages();
    // True (once) when a copy was refused because the store's own rows did not read: the file is damaged.
    bool TakeDamage() { return sawDamage_.exchange(false); }
    // Copies taken so far.
    int CopiesTaken() const { return copies_.load(); }

private:
    void Run();
    bool Connect();
    // Waits until the main connection has written nothing for a moment (or the worker is stopping).
    bool WaitForQuiet();
    void Checkpoint();
    void Restart();
    void TakeCopy(bool onlyIfBad);
    void Say(LogLevel level, std::string line);
    void ParkForFork() override;
    void ResumeAfterFork(bool inChild) override;

    std::string path_;
    pid_t owner_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // The thread waits for work (or has ended): a fork may copy the process now.
    bool parked_ = false;
    std::condition_variable parkedChanged_;
    bool checkpointWanted_ = false;
    bool copyWanted_ = false;
    bool copyCheckWanted_ = false;
    std::atomic<bool> stopping_{false};
    bool busy_ = false;
    std::vector<std::pair<LogLevel, std::string>> messages_;
    std::atomic<uint64_t> commits_{0};
    std::atomic<int64_t> lastCommitNs_{0};
    uint64_t copiedAt_ = UINT64_MAX;
    std::atomic<uint64_t> removals_{0};
    uint64_t removalsAtCopy_ = 0;
    std::atomic<bool> sawDamage_{false};
    std::atomic<bool> hasMessages_{false};
    bool stopped_ = false;
    std::atomic<int> copies_{0};
    std::unique_ptr<std::thread> thread_;
};

}  // namespace engine
