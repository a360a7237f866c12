/*
 * Finds read-only resources by relative name in an ordered list of root folders. AddRoot and
 * AddRoomFolder fill the list, the latter below the base that ResourceBase works out; Exists and
 * ReadText vet the name and then let Find search the roots, where the first match wins.
 */
#include "engine/storage/PackedResources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {

std::string PackedResources::ResourceBase() {
    // Worked out once per process: a later change of the environment variable or the current
    // folder has no effect.
    static const std::string base = [] {
        if (const char* env = std::getenv("MG_DATA_ROOT"); env && *env) return std::string(env);
        std::error_code ec;
#ifdef MG_CONFIGURED_DATA_ROOT
        // The source tree of this build, wherever the build folder is.
        if (std::filesystem::exists(std::filesystem::path(MG_CONFIGURED_DATA_ROOT) / "core", ec))
            return std::string(MG_CONFIGURED_DATA_ROOT);
#endif
        // A program moved away from its build: look for a source tree above it.
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
        // Tries the starting folder and up to seven above it: /a/b/bin/game gives /a/b/bin, /a/b,
        // /a and /, whose parent is itself and ends the walk.
        for (int i = 0; i < 8 && !dir.empty(); ++i) {
            if (std::filesystem::exists(dir / "CMakePresets.json", ec) &&
                std::filesystem::exists(dir / "core", ec))
                return dir.string();
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
        return std::filesystem::current_path(ec).string();
    }();
    return base;
}

void PackedResources::AddRoomFolder(const std::string& relativeFolder) {
    std::string folder = (std::filesystem::path(ResourceBase()) / relativeFolder).string();
    // Compares exact strings, so the same folder spelled with a trailing slash is added again.
    for (const auto& r : roots_)
        if (r == folder) return;
    AddRoot(folder);
}

namespace fs = std::filesystem;

void PackedResources::AddRoot(std::string folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::Warning("PackedResources: resource folder '" + folder + "' does not exist");
    }
    // A missing folder is still added: Find looks at the disk on each call, so a folder made later
    // is searched.
    roots_.push_back(std::move(folder));
}

// Callers must vet path first, since joining an absolute path would replace the root. A directory
// of that name does not match, and the search goes on to the next root.
std::optional<std::string> PackedResources::Find(const std::string& path) const {
    for (const std::string& root : roots_) {
        fs::path candidate = fs::path(root) / path;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

bool PackedResources::Exists(const std::string& path) const {
    return DataFolder::IsSafeRelativeName(path) && Find(path).has_value();
}

std::optional<std::string> PackedResources::ReadText(const std::string& path) const {
    if (!DataFolder::IsSafeRelativeName(path)) {
        Log::Error("PackedResources: refused '" + path + "': paths must be relative and without '..'");
        return std::nullopt;
    }
    auto file = Find(path);
    if (!file) {
        Log::Warning("PackedResources: no resource '" + path + "' in " + std::to_string(roots_.size()) +
                     " folder(s)");
        return std::nullopt;
    }
    // Read with the data folder's size cap: a packed file that is too large is refused unread.
    std::optional<std::string> read = DataFolder::ReadLocalFile(*file, "PackedResources");
    if (!read) {
        Log::Error("PackedResources: cannot read '" + *file + "'");
        return std::nullopt;
    }
    std::string text = std::move(*read);
    // Drops a UTF-8 byte order mark at the very start; a file holding only the mark gives an empty
    // text, not nullopt.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace engine
