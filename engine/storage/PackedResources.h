#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only text resources packed with the app. Each room keeps its resources in a data/ folder that is
// added as a root; a path is looked up in the roots in the order they were added and the first that has
// it wins. Paths are relative ("notification.csv", "levels/world1.json"); ".." is refused.
class PackedResources {
public:
    void AddRoot(std::string folder);
    // Adds a room's data folder given relative to the app's resource base (for example
    // "services/analytics/data"); a folder already added is not added twice.
    void AddRoomFolder(const std::string& relativeFolder);
    // Where the app's packed data lives: MG_DATA_ROOT when set, else the source tree found by walking up
    // from the running program (a build runs from inside it), else the current folder.
    static std::string ResourceBase();
    const std::vector<std::string>& Roots() const { return roots_; }

    // The file's text with a leading UTF-8 byte-order mark removed; nullopt (logged) when no root has it.
    std::optional<std::string> ReadText(const std::string& path) const;
    bool Exists(const std::string& path) const;

private:
    std::optional<std::string> Find(const std::string& path) const;

    std::vector<std::string> roots_;
};

}  // namespace engine
