#pragma once

#include <optional>
#include <string>

namespace engine::sdk {

// Small file helpers for the simulated platform services, which keep their state and their send logs in the
// app's data folder. Every failure is logged and reported through the result, never thrown.
class PlatformFiles {
public:
    // The whole file, or nullopt when it does not exist or cannot be read (a read error is logged).
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes through a temporary file and a rename, so a crash leaves either the old or the new text.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    // Appends the line and a line feed, flushing at once.
    static bool AppendLine(const std::string& path, const std::string& line);
    // Creates the folder and its parents when missing.
    static bool EnsureFolder(const std::string& folder);
    static std::string Join(const std::string& folder, const std::string& name);
};

}  // namespace engine::sdk
