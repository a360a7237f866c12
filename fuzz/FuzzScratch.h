#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzsupport {

// A folder of its own for one fuzzing process, removed when the process ends.
inline const std::string& ScratchFolder() {
    // Kept alive to the end: the exit handler that removes the folder runs after static destructors.
    static const std::string* const folder = [] {
        auto* path = new std::string((std::filesystem::temp_directory_path() / "mg-fuzz-XXXXXX").string());
        if (!mkdtemp(path->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The engine's log stays quiet while fuzzing; every input is expected to be refused loudly.
void QuietLog();

}  // namespace fuzzsupport
