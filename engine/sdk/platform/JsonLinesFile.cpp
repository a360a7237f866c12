#include "engine/sdk/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"

namespace engine::sdk {

struct JsonLinesFile::Handle {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    ~Handle() {
        if (fd >= 0) ::close(fd);
    }
};

JsonLinesFile::JsonLinesFile(std::string path) : path_(std::move(path)) {}
JsonLinesFile::~JsonLinesFile() = default;
JsonLinesFile::JsonLinesFile(JsonLinesFile&&) noexcept = default;
JsonLinesFile& JsonLinesFile::operator=(JsonLinesFile&&) noexcept = default;

namespace {

// Whether the open file is still the one at the path.
bool StillAtPath(const std::string& path, dev_t device, ino_t inode) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

}  // namespace

void JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
    // Invalid UTF-8 in a caller's text is replaced rather than failing the whole record.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line.push_back('\n');
    if (handle_ && !StillAtPath(path_, handle_->device, handle_->inode)) handle_.reset();
    if (!handle_) {
        if (!PlatformFiles::EnsureFolder(std::filesystem::path(path_).parent_path().string())) return;
        int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            Log::Error("Cannot open " + path_ + " for appending: " + std::strerror(errno));
            if (fd >= 0) ::close(fd);
            return;
        }
        handle_ = std::make_unique<Handle>();
        handle_->fd = fd;
        handle_->device = st.st_dev;
        handle_->inode = st.st_ino;
    }
    // One write for the whole line, so that a reader never sees half a record.
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(handle_->fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Error("Cannot append to " + path_ + ": " + std::strerror(errno));
            handle_.reset();
            return;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace engine::sdk
