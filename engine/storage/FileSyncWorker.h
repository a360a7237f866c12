#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/ForkParking.h"

namespace engine {

// Whole-file writes whose disk syncs are made on a worker thread. The calling thread writes the text in
// full to a side file beside the target (path + kSideSuffix, with a check sum, without a sync: a killed
// process leaves it whole or cut short, and a cut one is ignored) and goes on; the worker then replaces the
// target with a synced atomic write and empties the side file, which the next write fills again (making a
// file costs the calling thread far more than writing one). The calling thread never renames over an
// existing file, which waits for the file's data on some file systems: while the side file holds text, the
// newer text goes to a second one (path + kNextSuffix), the first is removed and the second takes its name.
// Readers ask Pending first: it answers the newest text that is not on the target yet, from memory or from
// the side files a killed process left (checked; a damaged one, from a power cut before its sync, is removed
// and the older text stays; an empty one holds nothing).
class FileSyncWorker final : private ForkParking {
public:
    static constexpr std::string_view kSideSuffix = ".unsynced";
    static constexpr std::string_view kNextSuffix = ".unsynced.next";

    // Starts the worker thread, so that the first write made on a frame does not pay for it.
    FileSyncWorker();
    // Finishes every queued write.
    ~FileSyncWorker();
    FileSyncWorker(const FileSyncWorker&) = delete;
    FileSyncWorker& operator=(const FileSyncWorker&) = delete;

    // Makes text the file at path for every later reader and restart. False, with error, when the side file
    // cannot be written (the target and any earlier queued text are left as they were).
    bool Write(const std::string& path, std::string_view text, std::string& error);
    // Makes an empty side file for path on the worker thread when there is none, so that the first Write of
    // path in a fresh data folder makes no file on the calling thread.
    void Prepare(const std::string& path);
    // The newest text for path that is not on its target yet, or nothing.
    std::optional<std::string> Pending(const std::string& path);
    // Drops what is queued for path and its side file, after waiting for a write of it in progress: for a
    // caller that replaces or removes the target itself.
    void Settle(const std::string& path);
    // Waits until every queued write is on the disk.
    void Flush();

    // Tests: while held, queued writes wait (as when the game is killed before the worker got to them).
    void HoldForTest(bool held);

    // The side file's text for a target text: the text, then a trailer with its length and check sum.
    static std::string SideText(std::string_view text);
    // The text a side file holds, or nothing when it is cut short or damaged.
    static std::optional<std::string> FromSideText(std::string_view side);

private:
    struct Entry {
        uint64_t serial = 0;
        std::string text;
    };

    void Run();
    void Say(LogLevel level, std::string line);
    void PassOnMessages();
    void Queue(const std::string& path, std::string text);
    // The text of a side file a killed process left, or nothing; a damaged one is removed (under the lock).
    std::optional<std::string> ReadSide(const std::string& side, const std::string& path);
    // A second side file a killed process left takes the first one's place; its text, or nothing.
    std::optional<std::string> TakeNext(const std::string& path);
    // A forked copy of the process has no worker thread: it starts its own (under the lock).
    void OwnThread();
    void ParkForFork() override;
    void ResumeAfterFork(bool inChild) override;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // The thread waits for work (or has ended): a fork may copy the process now.
    bool parked_ = false;
    std::condition_variable parkedChanged_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> order_;
    // Paths whose empty side file the worker makes (Prepare).
    std::vector<std::string> prepare_;
    std::string inFlight_;
    uint64_t serial_ = 0;
    bool held_ = false;
    bool stopping_ = false;
    std::vector<std::pair<LogLevel, std::string>> messages_;
    pid_t owner_ = 0;
    std::unique_ptr<std::thread> thread_;
};

}  // namespace engine
