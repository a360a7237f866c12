#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSyncWorker;

// The app's writable data folder. Names are relative to the root ("save/level.json"); an absolute
// name or one with a ".." component is refused with a logged error. Whole-file writes are atomic
// (temporary file in the same folder, flush, fsync, rename), so a reader sees the old file or the
// new one, never a part of either. Missing sub-folders of a name are created on write.
class DataFolder {
public:
    explicit DataFolder(std::string root);
    // Finishes the writes whose syncs are still queued.
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Root() const { return root_; }
    // Full path of a name; empty when the name is refused.
    std::string PathOf(const std::string& name) const;

    bool WriteTextAtomic(const std::string& name, std::string_view text);
    bool WriteBytesAtomic(const std::string& name, const std::vector<uint8_t>& bytes);
    // As WriteTextAtomic for every reader and for a restart after the game is killed, but the calling
    // thread waits on no disk sync: the text is kept whole beside the file at once and the synced
    // replacement is made on a worker thread (see FileSyncWorker). For saves made on a frame.
    bool WriteTextSyncedLater(const std::string& name, std::string_view text);
    // For a file that a frame will write with WriteTextSyncedLater: what that write keeps beside the file is
    // made ahead, off the calling thread, so that the first such write in a new folder makes no file.
    void PrepareSyncedLater(const std::string& name);
    // Waits until the writes of WriteTextSyncedLater are synced.
    void FlushSyncs();
    // Tests: while held, the synced replacements wait (a game killed before they were made).
    void HoldSyncsForTest(bool held);
    // Largest file the reads accept; a longer one is refused unread (logged as an error).
    static constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{64} << 20;
    // Reads a whole local file of at most kMaxReadBytes; nullopt when it is missing (silent) or cannot
    // be read or is too long (logged as an error, with context naming the reader).
    static std::optional<std::string> ReadLocalFile(const std::string& path, std::string_view context);

    // nullopt when the file is missing (logged as info) or cannot be read (logged as an error).
    std::optional<std::string> ReadText(const std::string& name) const;
    std::optional<std::vector<uint8_t>> ReadBytes(const std::string& name) const;

    bool Exists(const std::string& name) const;
    // True when a file was removed; false when there was none or it could not be removed (logged).
    bool Remove(const std::string& name);
    // Appends one line and a line feed in a single write (JSON-lines logs). A line holding a line
    // feed is refused, as it would split the record.
    bool AppendLine(const std::string& name, std::string_view line);

    // True when name is a relative path without ".." components.
    static bool IsSafeRelativeName(std::string_view name);

private:
    bool WriteAtomic(const std::string& name, const char* data, size_t size);
    std::optional<std::string> ReadFile(const std::string& name) const;
    std::string Resolve(const std::string& name, const char* operation) const;

    std::string root_;
    std::unique_ptr<FileSyncWorker> syncs_;
};

}  // namespace engine
