#include "engine/storage/FileSyncWorker.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "engine/core/WakeBatch.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "\n", a tag, the text's length and its FNV-1a sum as 16 hex digits each.
constexpr std::string_view kSideTag = "#side-file ";
constexpr size_t kSideTrailer = 1 + kSideTag.size() + 16 + 1 + 16;

uint64_t SideSum(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string SideHex(uint64_t v) {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
    return out;
}

std::string SideFileOf(const std::string& path) {
    return path + std::string(FileSyncWorker::kSideSuffix);
}

std::string NextFileOf(const std::string& path) {
    std::string next = path;
    return next.append(FileSyncWorker::kNextSuffix);
}

bool Present(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// A file that is there and not empty (an empty side file is one at rest).
bool HoldsBytes(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size != 0;
}

// Writes text as the whole of a file that is not there (no temporary file and no rename: the side text's
// check sum tells a file cut short). False with error, the file removed, when it could not be written.
bool WriteFresh(const std::string& path, std::string_view text, std::string& error) {
    std::error_code ec;
    fs::path dir = fs::path(path).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = AtomicFile::WriteAll(fd, text.data(), text.size());
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

enum class Reuse { Written, Absent, Holding, Failed };

// Writes text into the side file at path when it is there and empty (the worker empties it once the target
// holds its text): no file is made, which on a busy file system costs far more than the write. A side file
// that still holds text is left alone (Holding); on a failed write it is emptied again.
Reuse WriteIntoEmpty(const std::string& path, std::string_view text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Reuse::Absent;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size != 0) {
        ::close(fd);
        return Reuse::Holding;
    }
    bool ok = AtomicFile::WriteAll(fd, text.data(), text.size());
    if (!ok) error = std::strerror(errno);
    if (!ok && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return Reuse::Failed;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
        ::unlink(path.c_str());
    }
    return ok ? Reuse::Written : Reuse::Failed;
}

// Empties a side file whose text the target now holds, for the next write to reuse. Emptied through its own
// descriptor, so that its close, not the next writer's, settles the file system's replace-by-truncate
// heuristics.
void Empty(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
}

// Makes an empty side file when neither side file is there (never touching one that holds text). A folder
// not made yet is left to the first write.
void MakeEmptyIfAbsent(const std::string& side, const std::string& next) {
    if (Present(side) || Present(next)) return;
    int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::string FileSyncWorker::SideText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + kSideTrailer);
    out.append(text)
        .append(1, '\n')
        .append(kSideTag)
        .append(SideHex(text.size()))
        .append(1, ' ')
        .append(SideHex(SideSum(text)));
    return out;
}

std::optional<std::string> FileSyncWorker::FromSideText(std::string_view side) {
    if (side.size() < kSideTrailer) return std::nullopt;
    std::string_view text = side.substr(0, side.size() - kSideTrailer);
    std::string_view trailer = side.substr(text.size());
    std::string want = std::string(1, '\n')
                           .append(kSideTag)
                           .append(SideHex(text.size()))
                           .append(1, ' ')
                           .append(SideHex(SideSum(text)));
    if (trailer != want) return std::nullopt;
    return std::string(text);
}

FileSyncWorker::FileSyncWorker() : owner_(::getpid()) {
    JoinForkParking();
    thread_ = std::make_unique<std::thread>([this] { Run(); });
}

void FileSyncWorker::ParkForFork() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A thread of this process finishes the writes queued (unless held); a copy that never wrote has no
    // thread here. A write queued just now counts although the thread has not woken for it yet.
    if (::getpid() == owner_ && thread_) {
        wake_.notify_all();  // a wake put off by an open batch
        parkedChanged_.wait(
            lock, [this] { return parked_ && ((order_.empty() && prepare_.empty()) || held_ || stopping_); });
    }
    lock.release();  // held across the fork
}

void FileSyncWorker::ResumeAfterFork(bool inChild) {
    if (inChild) {
        // The parent's worker may have been waiting on these; no thread of this copy is.
        new (&wake_) std::condition_variable;
        new (&done_) std::condition_variable;
        new (&parkedChanged_) std::condition_variable;
        parked_ = false;
    }
    mutex_.unlock();
}

FileSyncWorker::~FileSyncWorker() {
    LeaveForkParking();
    WakeBatch::Forget(wake_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // A forked copy that never wrote: the thread belongs to the parent.
        if (::getpid() != owner_) (void)thread_.release();
    }
    wake_.notify_all();
    if (thread_) thread_->join();
    PassOnMessages();
}

void FileSyncWorker::OwnThread() {
    if (::getpid() == owner_) return;
    (void)thread_.release();
    owner_ = ::getpid();
    // What the parent's thread had in hand is written again by this one.
    if (!inFlight_.empty() && entries_.count(inFlight_) &&
        std::find(order_.begin(), order_.end(), inFlight_) == order_.end())
        order_.push_front(inFlight_);
    inFlight_.clear();
    thread_ = std::make_unique<std::thread>([this] { Run(); });
}

void FileSyncWorker::Say(LogLevel level, std::string line) {
    messages_.emplace_back(level, "DataFolder: " + std::move(line));
}

void FileSyncWorker::PassOnMessages() {
    std::vector<std::pair<LogLevel, std::string>> messages;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        messages.swap(messages_);
    }
    for (auto& [level, line] : messages) Log::Write(level, line);
}

void FileSyncWorker::Queue(const std::string& path, std::string text) {
    Entry& entry = entries_[path];
    entry.serial = ++serial_;
    entry.text = std::move(text);
    if (std::find(order_.begin(), order_.end(), path) == order_.end()) order_.push_back(path);
    OwnThread();
    // Inside a frame the worker is woken once, when the frame ends.
    WakeBatch::Notify(wake_);
}

bool FileSyncWorker::Write(const std::string& path, std::string_view text, std::string& error) {
    PassOnMessages();
    const std::string side = SideFileOf(path);
    const std::string next = NextFileOf(path);
    const std::string sideText = SideText(text);
    // Under the lock: the worker removes the side file only while it still holds the text it wrote.
    std::lock_guard<std::mutex> lock(mutex_);
    if (Present(next)) (void)TakeNext(path);
    const Reuse reuse = WriteIntoEmpty(side, sideText, error);
    if (reuse == Reuse::Failed) return false;
    if (reuse == Reuse::Absent) {
        if (!WriteFresh(side, sideText, error)) return false;
    } else if (reuse == Reuse::Holding) {
        // The side file holds text not yet synced: it stays until the newer text is whole beside it.
        if (!WriteFresh(next, sideText, error)) return false;
        ::unlink(side.c_str());
        if (::rename(next.c_str(), side.c_str()) != 0) {
            // The text is whole in the second side file, which the next read takes.
            Say(LogLevel::Warning, "cannot rename '" + next + "' to '" + side + "': " + std::strerror(errno));
        }
    }
    Queue(path, std::string(text));
    return true;
}

std::optional<std::string> FileSyncWorker::ReadSide(const std::string& side, const std::string& path) {
    std::optional<std::string> bytes = DataFolder::ReadLocalFile(side, "DataFolder");
    std::optional<std::string> text = bytes ? FromSideText(*bytes) : std::nullopt;
    if (!text) {
        Log::Warning("DataFolder: '" + side + "' is cut short or damaged and is removed; '" + path +
                     "' keeps its last written text");
        ::unlink(side.c_str());
    }
    return text;
}

std::optional<std::string> FileSyncWorker::TakeNext(const std::string& path) {
    const std::string side = SideFileOf(path);
    const std::string next = NextFileOf(path);
    std::optional<std::string> text = ReadSide(next, path);
    if (!text) return std::nullopt;
    // Newer than the first side file, which a whole second one always is.
    ::unlink(side.c_str());
    if (::rename(next.c_str(), side.c_str()) != 0)
        Log::Warning("DataFolder: cannot rename '" + next + "' to '" + side + "': " + std::strerror(errno));
    return text;
}

void FileSyncWorker::Prepare(const std::string& path) {
    PassOnMessages();
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(prepare_.begin(), prepare_.end(), path) != prepare_.end()) return;
    prepare_.push_back(path);
    OwnThread();
    WakeBatch::Notify(wake_);
}

std::optional<std::string> FileSyncWorker::Pending(const std::string& path) {
    PassOnMessages();
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(path); it != entries_.end()) return it->second.text;
    // Left by a game that stopped before its worker wrote the target (an empty side file holds nothing).
    const std::string side = SideFileOf(path);
    std::optional<std::string> text;
    if (Present(NextFileOf(path))) text = TakeNext(path);
    if (!text && HoldsBytes(side)) text = ReadSide(side, path);
    if (!text) return std::nullopt;
    Log::Info("DataFolder: '" + path + "' is written from '" + side + "', which a stopped game left");
    Queue(path, *text);
    return text;
}

void FileSyncWorker::Settle(const std::string& path) {
    PassOnMessages();
    std::unique_lock<std::mutex> lock(mutex_);
    OwnThread();
    done_.wait(lock, [&] { return inFlight_ != path; });
    entries_.erase(path);
    prepare_.erase(std::remove(prepare_.begin(), prepare_.end(), path), prepare_.end());
    ::unlink(SideFileOf(path).c_str());
    ::unlink(NextFileOf(path).c_str());
}

void FileSyncWorker::Flush() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        OwnThread();
        wake_.notify_all();
        done_.wait(lock, [&] { return (order_.empty() && prepare_.empty() && inFlight_.empty()) || held_; });
    }
    PassOnMessages();
}

void FileSyncWorker::HoldForTest(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
    done_.notify_all();
}

void FileSyncWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        done_.notify_all();
        parked_ = true;
        parkedChanged_.notify_all();
        wake_.wait(lock, [this] { return ((!order_.empty() || !prepare_.empty()) && !held_) || stopping_; });
        parked_ = false;
        if (!prepare_.empty() && !held_) {
            // Under the lock: a Write of the same path meanwhile finds the file made or not there at all.
            for (const std::string& path : prepare_) MakeEmptyIfAbsent(SideFileOf(path), NextFileOf(path));
            prepare_.clear();
            continue;
        }
        if (order_.empty()) break;  // stopping, with nothing left
        std::string path = std::move(order_.front());
        order_.pop_front();
        auto it = entries_.find(path);
        if (it == entries_.end()) continue;  // settled meanwhile
        const uint64_t serial = it->second.serial;
        const std::string text = it->second.text;
        inFlight_ = path;
        lock.unlock();
        std::string error;
        bool ok = AtomicFile::Replace(path, text.data(), text.size(), true, error);
        lock.lock();
        inFlight_.clear();
        it = entries_.find(path);
        if (it != entries_.end() && it->second.serial == serial) {
            entries_.erase(it);
            // On failure the side file stays: the next read of the file tries again.
            if (ok)
                Empty(SideFileOf(path));
            else
                Say(LogLevel::Error, "cannot write '" + path + "': " + error + "; kept in '" +
                                         SideFileOf(path) + "' and written when it is next read");
        }
    }
    parked_ = true;  // ended
    parkedChanged_.notify_all();
    done_.notify_all();
}

}  // namespace engine
