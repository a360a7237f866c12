#include "engine/sdk/platform/JsonLinesWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "engine/core/WakeBatch.h"

namespace engine::sdk {
namespace {

// Whether the open file is still the one at the path.
bool StillAtPath(const std::string& path, dev_t device, ino_t inode) {
    struct stat st {};
    // Device and inode together identify a file. The descriptor still held open keeps the old
    // inode from being reused, so a replacement cannot match by accident.
    return ::stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

}  // namespace

JsonLinesWriter::Target::~Target() {
    if (fd >= 0) ::close(fd);
}

JsonLinesWriter& JsonLinesWriter::Instance() {
    // Never destroyed: a record sent while the process exits still finds it.
    static JsonLinesWriter* writer = [] {
        auto* w = new JsonLinesWriter();
        std::atexit([] {
            JsonLinesWriter& self = Instance();
            std::unique_lock<std::mutex> lock(self.mutex_);
            if (self.owner_ == ::getpid()) {
                self.wake_.notify_one();  // a wake put off by an open batch
                self.done_.wait(lock, [&] { return self.queue_.empty() && !self.busy_; });
            }
        });
        return w;
    }();
    return *writer;
}

JsonLinesWriter::JsonLinesWriter() {
    JoinForkParking();
}

void JsonLinesWriter::OwnThread() {
    // Needs mutex_ held. A fork copies only the calling thread, so ResumeAfterFork sets owner_ to
    // 0 in the child and its first Append starts a thread there.
    if (owner_ == ::getpid()) return;
    owner_ = ::getpid();
    std::thread([this] { Run(); }).detach();
}

void JsonLinesWriter::Append(std::shared_ptr<Target> target, nlohmann::ordered_json record) {
    PassOnMessages();
    {
        std::unique_lock<std::mutex> lock(mutex_);
        OwnThread();
        if (queue_.size() >= kMaxQueued) {
            wake_.notify_one();
            room_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
        }
        queue_.push_back({std::move(target), std::move(record)});
    }
    // Inside a frame the writer is woken once, when the frame ends.
    WakeBatch::Notify(wake_);
}

void JsonLinesWriter::Flush() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (owner_ == ::getpid()) {
            wake_.notify_one();
            done_.wait(lock, [this] { return queue_.empty() && !busy_; });
        }
    }
    PassOnMessages();
}

void JsonLinesWriter::PassOnMessages() {
    std::vector<std::string> errors;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (errors_.empty()) return;
        // Taken out under the lock but logged after it, so slow logging does not hold up the
        // writer.
        errors.swap(errors_);
    }
    for (const std::string& line : errors) Log::Error(line);
}

void JsonLinesWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty(); });
        Item item = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop; otherwise a waiter could see an empty queue while
        // the last record is still unwritten.
        busy_ = true;
        lock.unlock();
        room_.notify_one();
        Write(*item.target, item.record);
        // Drops the target reference before busy_ clears, so if it was the last one the file is
        // closed before Flush returns.
        item = {};
        lock.lock();
        busy_ = false;
        if (queue_.empty()) done_.notify_all();
    }
}

void JsonLinesWriter::Write(Target& target, const nlohmann::ordered_json& record) {
    std::string error;
    // Invalid UTF-8 in a caller's text is replaced rather than failing the whole record.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line.push_back('\n');
    if (target.fd >= 0 && !StillAtPath(target.path, target.device, target.inode)) {
        ::close(target.fd);
        target.fd = -1;
    }
    if (target.fd < 0) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(target.path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        int fd = ::open(target.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            // The text is built before close, which may change errno.
            error = "Cannot open " + target.path + " for appending: " + std::strerror(errno);
            if (fd >= 0) ::close(fd);
        } else {
            target.fd = fd;
            target.device = st.st_dev;
            target.inode = st.st_ino;
        }
    }
    // One write for the whole line, so that a reader never sees half a record.
    const char* data = line.data();
    // With no open file there is nothing to write; the loop is skipped and the open error is
    // queued below.
    size_t left = target.fd >= 0 ? line.size() : 0;
    while (left > 0) {
        ssize_t n = ::write(target.fd, data, left);
        // A signal arrived before any byte was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "Cannot append to " + target.path + ": " + std::strerror(errno);
            ::close(target.fd);
            // Makes the next record for this target open the file afresh.
            target.fd = -1;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (error.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.push_back(std::move(error));
}

void JsonLinesWriter::ParkForFork() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The copy starts with nothing queued: every record sent before the fork is in its file.
    if (owner_ == ::getpid()) {
        wake_.notify_one();
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    lock.release();  // held across the fork
}

void JsonLinesWriter::ResumeAfterFork(bool inChild) {
    if (inChild) {
        // The parent's thread may have been waiting on these; no thread of this copy is.
        new (&wake_) std::condition_variable;
        new (&done_) std::condition_variable;
        new (&room_) std::condition_variable;
        owner_ = 0;
    }
    mutex_.unlock();
}

}  // namespace engine::sdk
