/*
 * Replaces files by writing a temporary file and renaming it over the target. Replace runs
 * WriteBeside and then Install; a failed write or rename unlinks the temporary file, and an empty
 * name from the first step stops the second.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string AtomicFileErrno() {
    return std::strerror(errno);
}

// A rename changes the folder's entries, not the file's content, so the folder needs its own sync.
// Best effort: a folder that cannot be opened is skipped.
void SyncFolderOf(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Writes all of data to fd, retrying short writes and interrupted calls.
bool AtomicFile::WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write of 3 out of 10 bytes moves data on by 3 and leaves 7 for the next round.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string AtomicFile::WriteBeside(const std::string& path, const char* data, size_t size, bool sync,
                                    std::string& error) {
    fs::path dir = fs::path(path).parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);

    static std::atomic<unsigned> counter{0};
    // The process id and the counter keep names apart between processes and threads; staying
    // beside the target keeps the rename within one folder.
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = AtomicFileErrno();
        return {};
    }
    bool ok = AtomicFile::WriteAll(fd, data, size) && (!sync || ::fsync(fd) == 0);
    // Taken before close, which may change errno.
    error = ok ? "" : AtomicFileErrno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = AtomicFileErrno();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

bool AtomicFile::Install(const std::string& temp, const std::string& path, bool sync, std::string& error) {
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = AtomicFileErrno();
        ::unlink(temp.c_str());
        return false;
    }
    if (sync) SyncFolderOf(fs::path(path).parent_path());
    return true;
}

bool AtomicFile::Replace(const std::string& path, const char* data, size_t size, bool sync,
                         std::string& error) {
    std::string temp = WriteBeside(path, data, size, sync, error);
    return !temp.empty() && Install(temp, path, sync, error);
}

}  // namespace engine
