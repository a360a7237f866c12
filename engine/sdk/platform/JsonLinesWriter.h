#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/ForkParking.h"

namespace engine::sdk {

// The one thread that writes every JSON-lines file of the process: a record is handed over as it is sent
// and turned into its line and appended there, in the order the records were sent (across files too), so
// that a frame pays neither for the text nor for the write. Readers of the files call Flush first. Lines
// still queued when the process exits normally are written then; a killed process loses them, as a real
// SDK loses what it had not sent yet.
class JsonLinesWriter final : private engine::ForkParking {
public:
    // Where one file's lines go; opened by the writer at its first line, kept open between lines and opened
    // again when the file at the path was removed or replaced.
    struct Target {
        explicit Target(std::string p) : path(std::move(p)) {}
        ~Target();
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        std::string path;
        int fd = -1;
        dev_t device = 0;
        ino_t inode = 0;
    };

    static JsonLinesWriter& Instance();

    // Records waiting at most; a caller that finds this many waits for the writer (memory stays bounded
    // however fast records are sent).
    static constexpr size_t kMaxQueued = 4096;

    void Append(std::shared_ptr<Target> target, nlohmann::ordered_json record);
    // Waits until every record appended so far is in its file, and logs what went wrong meanwhile.
    void Flush();

private:
    struct Item {
        std::shared_ptr<Target> target;
        nlohmann::ordered_json record;
    };

    JsonLinesWriter();
    ~JsonLinesWriter() = default;

    void Run();
    // Starts the thread of this process when there is none (the first record, or a forked copy's first).
    void OwnThread();
    void PassOnMessages();
    void Write(Target& target, const nlohmann::ordered_json& record);
    void ParkForFork() override;
    void ResumeAfterFork(bool inChild) override;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::condition_variable room_;
    std::deque<Item> queue_;
    bool busy_ = false;  // an item taken from the queue is being written
    pid_t owner_ = 0;    // the process whose thread runs; none yet when 0
    std::vector<std::string> errors_;
};

}  // namespace engine::sdk
