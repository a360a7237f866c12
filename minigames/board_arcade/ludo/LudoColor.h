#pragma once

#include <string>

namespace Ludo::SamoLD {

// The four colours in the order every per-colour list follows.
enum class LudoColor { Green = 0, Red = 1, Blue = 2, Yellow = 3 };

inline constexpr int kColorCount = 4;
inline constexpr int kPiecesPerColor = 4;

// The colour a piece or spot name stands for: "Green", else "Red", else "Blue", else Yellow.
inline int ColorIndexOfName(const std::string& name) {
    if (name.find("Green") != std::string::npos) return 0;
    if (name.find("Red") != std::string::npos) return 1;
    if (name.find("Blue") != std::string::npos) return 2;
    return 3;
}

inline const char* ColorWord(int index) {
    static const char* const kWords[] = {"Green", "Red", "Blue", "Yellow"};
    return index >= 0 && index < kColorCount ? kWords[index] : "";
}

}  // namespace Ludo::SamoLD
