#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Whole-file replacement: the data goes to a new temporary file beside the target, which is then renamed
// over it, so a reader or a restart sees the old file or the new one, never a part of either. With sync
// the data is on the disk before the rename and the rename is on the disk before the call answers; without
// it both are in the system's cache, which outlives the process (a killed game loses nothing) but not a
// power cut.
class AtomicFile {
public:
    // Writes data in full to a new temporary file beside path and answers its name; empty (with error) when
    // it could not be written.
    static std::string WriteBeside(const std::string& path, const char* data, size_t size, bool sync,
                                   std::string& error);
    // Renames temp over path (syncing the folder after, with sync). False with error, temp removed, when
    // the rename fails.
    static bool Install(const std::string& temp, const std::string& path, bool sync, std::string& error);
    // Both in turn.
    static bool Replace(const std::string& path, const char* data, size_t size, bool sync,
                        std::string& error);
    // Writes all of data to fd, retrying short writes and interrupted calls (errno tells a failure).
    static bool WriteAll(int fd, const char* data, size_t size);
};

}  // namespace engine
