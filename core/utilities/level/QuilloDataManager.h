#pragma once

#include <string>

namespace Quillo {

// The display level of the toilet minigames, one integer per minigame name.
class QuilloDataManager {
public:
    static int GetLevel(const std::string& minigameName);
    static void SetLevel(const std::string& minigameName, int level);
    static std::string KeyOf(const std::string& minigameName) {
        return "_" + minigameName + "_DISPLAY_LEVEL";
    }
};

}  // namespace Quillo
