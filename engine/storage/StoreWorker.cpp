#include "engine/storage/StoreWorker.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <new>

#include "engine/storage/PreferenceRows.h"
#include "engine/storage/StoreBackup.h"

namespace engine {
namespace {

// The journal is folded in and started afresh by this thread only once the main thread has not written for
// this long, so the two rarely meet at the lock, and the main thread's next write never finds a journal
// folded whole and left for it to start afresh (that start syncs the journal's header on the writer's
// thread).
constexpr int64_t kQuietNs = 50'000'000;
// Rounds of folding the journal in while the main thread keeps writing.
constexpr int kFoldRounds = 5;

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

StoreWorker::StoreWorker(std::string path) : path_(std::move(path)), owner_(::getpid()) {
    JoinForkParking();
    thread_ = std::make_unique<std::thread>([this] { Run(); });
}

StoreWorker::~StoreWorker() {
    LeaveForkParking();
    if (::getpid() != owner_) {
        // A forked copy of the process: the thread and its connection belong to the parent.
        (void)thread_.release();
        return;
    }
    Stop();
}

void StoreWorker::ParkForFork() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A thread of this process finishes the work in hand; a forked copy has no thread of its own.
    if (::getpid() == owner_ && !stopped_) parkedChanged_.wait(lock, [this] { return parked_; });
    lock.release();  // held across the fork
}

void StoreWorker::ResumeAfterFork(bool inChild) {
    if (inChild) {
        new (&wake_) std::condition_variable;
        new (&idle_) std::condition_variable;
        new (&parkedChanged_) std::condition_variable;
        parked_ = false;
    }
    mutex_.unlock();
}

void StoreWorker::Stop() {
    if (stopped_ || ::getpid() != owner_) return;
    stopped_ = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_->join();
}

void StoreWorker::RequestCheckpoint(bool copy) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        checkpointWanted_ = true;
        copyWanted_ = copyWanted_ || copy;
    }
    wake_.notify_all();
}

void StoreWorker::RequestCopyCheck() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        copyCheckWanted_ = true;
    }
    wake_.notify_all();
}

void StoreWorker::NoteCommit() {
    commits_.fetch_add(1, std::memory_order_relaxed);
    lastCommitNs_.store(NowNs(), std::memory_order_relaxed);
}

void StoreWorker::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !checkpointWanted_ && !copyCheckWanted_; });
}

std::vector<std::pair<LogLevel, std::string>> StoreWorker::TakeMessages() {
    std::lock_guard<std::mutex> lock(mutex_);
    hasMessages_.store(false, std::memory_order_relaxed);
    std::vector<std::pair<LogLevel, std::string>> out;
    out.swap(messages_);
    return out;
}

void StoreWorker::Say(LogLevel level, std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.emplace_back(level, "PreferenceStore: " + std::move(line));
    hasMessages_.store(true, std::memory_order_relaxed);
}

void StoreWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        idle_.notify_all();
        parked_ = true;
        parkedChanged_.notify_all();
        wake_.wait(lock, [this] { return checkpointWanted_ || copyCheckWanted_ || stopping_; });
        parked_ = false;
        if (!checkpointWanted_ && !copyCheckWanted_ && stopping_) break;
        bool checkpoint = checkpointWanted_, copy = copyWanted_, check = copyCheckWanted_;
        checkpointWanted_ = copyWanted_ = copyCheckWanted_ = false;
        busy_ = true;
        lock.unlock();
        if (Connect()) {
            if (check) TakeCopy(true);
            if (checkpoint && WaitForQuiet()) Checkpoint();
            if (copy && commits_.load() != copiedAt_) TakeCopy(false);
        }
        lock.lock();
        busy_ = false;
    }
    lock.unlock();
    // The last word: fold the journal in, keep a copy of what changed, and close (the last connection to
    // close removes the journal).
    if (Connect()) {
        Checkpoint();
        if (commits_.load() != copiedAt_) TakeCopy(false);
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    lock.lock();
    parked_ = true;  // ended
    parkedChanged_.notify_all();
    idle_.notify_all();
}

bool StoreWorker::Connect() {
    if (db_) return true;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        Say(LogLevel::Warning,
            "cannot open '" + path_ + "' for its background work: " + PreferenceRows::Describe(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, PreferenceRows::kJournalLimitSql, nullptr, nullptr, nullptr);
    return true;
}

bool StoreWorker::WaitForQuiet() {
    // While the main thread keeps writing, the fold waits (the journal grows meanwhile): folded whole under
    // a burst of writes, the journal would be started afresh by the burst's next write, on the main thread.
    for (;;) {
        if (NowNs() - lastCommitNs_.load(std::memory_order_relaxed) >= kQuietNs) return true;
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopping_) return true;  // the last fold runs after the main connection has closed
        wake_.wait_for(lock, std::chrono::milliseconds(10));
    }
}

void StoreWorker::Checkpoint() {
    // Writes made while the journal is folded in keep it from starting afresh: it is folded again, after a
    // pause, until it is folded whole (a few rounds at most; the next request tries again).
    for (int round = 0; round < kFoldRounds; ++round) {
        int log = 0, folded = 0;
        if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &log, &folded) != SQLITE_OK) {
            Say(LogLevel::Warning, "checkpoint of '" + path_ + "' failed: " + PreferenceRows::Describe(db_));
            return;
        }
        if (log == 0 || stopping_) return;
        if (folded == log) {
            Restart();
            return;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopping_) return;
        wake_.wait_for(lock, std::chrono::milliseconds(10));
    }
}

void StoreWorker::Restart() {
    // The first write after a complete checkpoint starts the journal from its beginning and syncs its new
    // header. Written here, with a change that changes nothing, that sync is this thread's. It waits for a
    // quiet moment of the main thread (which would otherwise wait for the lock) for half a second at most.
    for (int i = 0; i < 50 && NowNs() - lastCommitNs_.load(std::memory_order_relaxed) < kQuietNs; ++i) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopping_) break;
        wake_.wait_for(lock, std::chrono::milliseconds(10));
    }
    if (NowNs() - lastCommitNs_.load(std::memory_order_relaxed) < kQuietNs) return;
    int log = 0, folded = 0;
    if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &log, &folded) != SQLITE_OK ||
        log == 0 || folded != log)
        return;  // started afresh meanwhile, or not folded in yet
    sqlite3_busy_timeout(db_, 0);
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::string version = "PRAGMA user_version=" + std::to_string(PreferenceRows::kSchemaVersion);
        if (sqlite3_exec(db_, version.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_busy_timeout(db_, 2000);
}

void StoreWorker::TakeCopy(bool onlyIfBad) {
    const std::string copy = StoreBackup::PathFor(path_);
    std::string error;
    if (onlyIfBad) {
        if (StoreBackup::Check(copy, error)) {
            // The copy stands for the store as this worker found it: a commit noted since still wants one.
            copiedAt_ = 0;
            return;
        }
        if (error != "no copy")
            Say(LogLevel::Warning, "the last-known-good copy '" + copy + "' is taken again (" + error + ")");
    }
    uint64_t at = commits_.load();
    const uint64_t removals = removals_.load();
    size_t fewest = 0;
    if (!onlyIfBad && removals == removalsAtCopy_) {
        long long held = StoreBackup::CountRows(copy);
        fewest = held > 0 ? static_cast<size_t>(held) : 0;
    }
    if (!StoreBackup::Take(db_, copy, error, fewest)) {
        if (error.rfind("the new copy does not check", 0) == 0) {
            sawDamage_.store(true);
            hasMessages_.store(true, std::memory_order_relaxed);
        }
        Say(LogLevel::Warning, "no new last-known-good copy of '" + path_ + "': " + error);
        return;
    }
    copiedAt_ = at;
    removalsAtCopy_ = removals;
    copies_.fetch_add(1);
}

}  // namespace engine
