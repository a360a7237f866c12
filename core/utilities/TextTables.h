#pragma once

#include <string>
#include <vector>

namespace Pelican::Utilities {

// The authored name and comment tables, read once from the packed resources "player_names.json" and
// "fashion_comments.json" (the data/ folder of this room). A missing or malformed file logs an error and
// leaves its lists empty; the next use tries again.
struct TextTables {
    std::vector<std::string> enemyNames;
    std::vector<std::string> names;
    std::vector<std::string> femaleNames;
    std::vector<std::string> maleNames;
    std::vector<std::string> fashionComments;

    static constexpr const char* kNamesFile = "player_names.json";
    static constexpr const char* kCommentsFile = "fashion_comments.json";

    static const TextTables& Get();
};

}  // namespace Pelican::Utilities
