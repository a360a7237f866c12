/*
 * Builds the table of minigame labels from the names in LevelName and looks labels up in it, with
 * a logged fallback for values that have none.
 */
#include "core/TypeLevelName.h"

#include "engine/core/Log.h"

// The table is built on the first call and then kept, so references into it stay valid.
const std::map<LEVEL_NAME, std::string>& TypeLevelName::Labels() {
    static const std::map<LEVEL_NAME, std::string> labels = [] {
        std::map<LEVEL_NAME, std::string> table;
        for (int i = 0; i < kLevelNameCount; ++i) {
            if (auto value = LevelNameFromIndex(i)) table.emplace(*value, std::string(ToString(*value)));
        }
        return table;
    }();
    return labels;
}

const std::string& TypeLevelName::Label(LEVEL_NAME value) {
    static const std::string fallback = kNoMinigameLabel;
    const auto& labels = Labels();
    auto it = labels.find(value);
    if (it != labels.end()) return it->second;
    engine::Log::Warning("TypeLevelName: no label for minigame " + std::to_string(static_cast<int>(value)) +
                         "; using \"" + fallback + "\"");
    return fallback;
}
