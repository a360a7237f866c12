/*
 * Reads, replaces and extends files, turning failed writes into a logged message and false. Both
 * writers create the parent folder through EnsureFolder first and check the stream after a flush,
 * so an error in buffered output is seen before success is reported.
 */
#include "engine/sdk/platform/PlatformFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine::sdk {

namespace fs = std::filesystem;

std::optional<std::string> PlatformFiles::ReadText(const std::string& path) {
    return DataFolder::ReadLocalFile(path, "Platform files");
}

bool PlatformFiles::EnsureFolder(const std::string& folder) {
    // A bare file name such as "a.json" has an empty parent path, which means the current folder:
    // nothing to create.
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Cannot create folder " + folder + ": " + ec.message());
        return false;
    }
    return true;
}

bool PlatformFiles::WriteAtomically(const std::string& path, const std::string& text) {
    fs::path target(path);
    if (!EnsureFolder(target.parent_path().string())) return false;
    // Kept beside the target because a rename cannot cross file systems.
    std::string temp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot open " + temp + " for writing");
            return false;
        }
        out << text;
        out.flush();
        if (!out) {
            Log::Error("Cannot write " + temp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Error("Cannot replace " + path + ": " + ec.message());
        // This call overwrites ec, so the rename's message has to be logged first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool PlatformFiles::AppendLine(const std::string& path, const std::string& line) {
    if (!EnsureFolder(fs::path(path).parent_path().string())) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        Log::Error("Cannot open " + path + " for appending");
        return false;
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        Log::Error("Cannot append to " + path);
        return false;
    }
    return true;
}

// An absolute name replaces the folder: "a" joined with "/b" gives "/b".
std::string PlatformFiles::Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

}  // namespace engine::sdk
