/*
 * Reads and writes files under one root folder, checking each name before it becomes a path.
 * Whole-file writes either replace the target before returning or go to the FileSyncWorker, which
 * keeps the text until the target has it. Reads by name therefore ask the worker for pending text
 * before looking at the target, and a direct write or a removal settles the worker first, so that
 * an older queued text cannot land on top later.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileSyncWorker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() {
    return std::strerror(errno);
}

}  // namespace

DataFolder::DataFolder(std::string root)
    : root_(std::move(root)), syncs_(std::make_unique<FileSyncWorker>()) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec || !fs::is_directory(root_, ec)) {
        Log::Error("DataFolder: cannot create '" + root_ + "': " + ec.message());
    }
}

// Defined here, where FileSyncWorker is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
DataFolder::~DataFolder() = default;

// Compares whole components, so "a..b" passes while "a/../b" does not. An embedded null is refused
// because system calls would end the name there.
bool DataFolder::IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    fs::path path(name);
    if (path.has_root_path()) return false;
    for (const fs::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// The operation only words the log line. Callers take an empty result as a refusal that is already
// logged.
std::string DataFolder::Resolve(const std::string& name, const char* operation) const {
    if (!IsSafeRelativeName(name)) {
        Log::Error(std::string("DataFolder: ") + operation + " refused for '" + name +
                   "': names must be relative and without '..'");
        return {};
    }
    return (fs::path(root_) / name).string();
}

std::string DataFolder::PathOf(const std::string& name) const {
    return Resolve(name, "path");
}

bool DataFolder::WriteTextAtomic(const std::string& name, std::string_view text) {
    return WriteAtomic(name, text.data(), text.size());
}

bool DataFolder::WriteBytesAtomic(const std::string& name, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool DataFolder::WriteAtomic(const std::string& name, const char* data, size_t size) {
    std::string target = Resolve(name, "write");
    if (target.empty()) return false;
    // Waits out a replacement of this file in progress and drops its queued text, which would
    // otherwise overwrite the newer data.
    syncs_->Settle(target);
    std::string error;
    if (!AtomicFile::Replace(target, data, size, true, error)) {
        Log::Error("DataFolder: cannot write '" + target + "': " + error + "; the old file is kept");
        return false;
    }
    return true;
}

bool DataFolder::WriteTextSyncedLater(const std::string& name, std::string_view text) {
    std::string target = Resolve(name, "write");
    if (target.empty()) return false;
    std::string error;
    // Success means the text is kept whole beside the target; a replacement that fails later on
    // the worker is logged, not reported to this caller.
    if (!syncs_->Write(target, text, error)) {
        Log::Error("DataFolder: cannot write '" + target + "': " + error + "; the old file is kept");
        return false;
    }
    return true;
}

void DataFolder::PrepareSyncedLater(const std::string& name) {
    std::string target = Resolve(name, "write");
    if (!target.empty()) syncs_->Prepare(target);
}

void DataFolder::FlushSyncs() {
    syncs_->Flush();
}

void DataFolder::HoldSyncsForTest(bool held) {
    syncs_->HoldForTest(held);
}

std::optional<std::string> DataFolder::ReadLocalFile(const std::string& path, std::string_view context) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed, so folders are ruled out separately.
    if (!in || fs::is_directory(path, ec)) {
        Log::Error(std::string(context) + ": cannot read '" + path + "'");
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    // The limit is 64 << 20 = 67108864 bytes: a file of exactly that size is read, one byte more
    // is refused. When the size cannot be told, the loop below still keeps the limit.
    if (!ec && size > kMaxReadBytes) {
        Log::Error(std::string(context) + ": '" + path + "' is " + std::to_string(size) +
                   " bytes, more than the " + std::to_string(kMaxReadBytes) + " read; left unread");
        return std::nullopt;
    }
    // Read in pieces up to the cap, so a file that grows while it is read cannot exhaust memory.
    std::string text;
    char buffer[64 * 1024];
    // The last piece usually comes up short and fails the read, yet gcount tells what arrived: a
    // file of 100000 bytes gives 65536, then 34464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxReadBytes) {
            Log::Error(std::string(context) + ": '" + path + "' grew past " + std::to_string(kMaxReadBytes) +
                       " bytes while read; left unread");
            return std::nullopt;
        }
    }
    if (in.bad()) {
        Log::Error(std::string(context) + ": cannot read '" + path + "'");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> DataFolder::ReadFile(const std::string& name) const {
    std::string path = Resolve(name, "read");
    if (path.empty()) return std::nullopt;
    // Pending text is newer than the target until the worker has replaced it, so it wins over the
    // disk.
    if (std::optional<std::string> pending = syncs_->Pending(path)) return pending;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        Log::Info("DataFolder: '" + path + "' does not exist yet");
        return std::nullopt;
    }
    return ReadLocalFile(path, "DataFolder");
}

std::optional<std::string> DataFolder::ReadText(const std::string& name) const {
    return ReadFile(name);
}

std::optional<std::vector<uint8_t>> DataFolder::ReadBytes(const std::string& name) const {
    auto text = ReadFile(name);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool DataFolder::Exists(const std::string& name) const {
    if (!IsSafeRelativeName(name)) return false;
    std::error_code ec;
    fs::path path = fs::path(root_) / name;
    // A file first written through the worker may not be at its path yet, so pending text counts
    // as existing.
    return fs::is_regular_file(path, ec) || syncs_->Pending(path.string());
}

bool DataFolder::Remove(const std::string& name) {
    std::string path = Resolve(name, "remove");
    if (path.empty()) return false;
    // Asked before Settle, which forgets the pending text: removing a file that existed only as
    // queued text still answers true.
    const bool pending = syncs_->Pending(path).has_value();
    syncs_->Settle(path);
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) {
        Log::Error("DataFolder: cannot remove '" + path + "': " + ec.message());
        return false;
    }
    return removed || pending;
}

bool DataFolder::AppendLine(const std::string& name, std::string_view line) {
    std::string path = Resolve(name, "append");
    if (path.empty()) return false;
    if (line.find('\n') != std::string_view::npos) {
        Log::Error("DataFolder: refused to append a line holding a line feed to '" + path + "'");
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // O_APPEND puts the write at the file's end, and O_RDWR lets pread look at the last byte.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("DataFolder: cannot append to '" + path + "': " + ErrnoText());
        return false;
    }
    std::string record;
    // A line cut short by a crash keeps its own line, so it cannot spoil the record appended now.
    off_t end = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    // If the file ends in "abc" without a line feed, the record for "x" becomes "\nx\n"; an empty
    // file has end 0 and gets "x\n".
    if (end > 0 && ::pread(fd, &last, 1, end - 1) == 1 && last != '\n') record.push_back('\n');
    record.append(line);
    record.push_back('\n');
    bool ok = AtomicFile::WriteAll(fd, record.data(), record.size());
    std::string error = ok ? "" : ErrnoText();
    ::close(fd);
    if (!ok) Log::Error("DataFolder: cannot append to '" + path + "': " + error);
    return ok;
}

}  // namespace engine
