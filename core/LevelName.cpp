/*
 * Converts minigame values to their names and back, and scene-list indexes to values. One table,
 * indexed by the enum's number, serves both name directions, so a name written by one function is
 * found again by the other. NONE is -1 and has no table slot, so both name functions handle it
 * before they touch the table.
 */
#include "core/LevelName.h"

#include <array>

namespace {

// The order must follow the enum's numbers: entry 19 is "LVL_LUDO" because LVL_LUDO is 19. A list
// that is too short still compiles and leaves empty names at the end.
constexpr std::array<std::string_view, kLevelNameCount> kNames = {
    "LVL_SAVE_DOGE",     "LVL_RUSH_HOME",       "LVL_DO_RE_MI",        "LVL_CUT_CHALLENGE",
    "LVL_DALGONA",       "LVL_KEYBOARD",        "LVL_MERGE_ANIMAL",    "LVL_DRAW_PUZZLE",
    "LVL_THIEF_PUZZLE",  "LVL_PIERCE_FRUIT",    "LVL_MOUSE_SMASH",     "LVL_BASE_BALL",
    "LVL_THROWING_BALL", "LVL_HORSE_RACING",    "LVL_JUMPING_MYSTERY", "LVL_SHOOTING_ZORVIK",
    "LVL_ONET_PUZZLE",   "LVL_ONET_CLASSIC",    "LVL_FLAPPY_DUNK",     "LVL_LUDO",
    "LVL_TIC_TAC_TOE",   "LVL_KNIFE_HIT",       "LVL_SPEED_TAPPING",   "LVL_MAKE_UP_HUMAN",
    "LVL_MAKE_UP_BODY",  "LVL_SCREAM_CHICKEN",  "LVL_CUT_DRESS",       "LVL_ANIMAL_VOICE",
    "LVL_BUBBLE_TEA",    "LVL_BRAINROT_BATTLE", "LVL_TAP_WAKE_UP",     "LVL_CHICKEN_ROAD",
    "LVL_FASHION_MAGIC", "LVL_MASTER_TAILOR",   "LVL_BRAINROT_MIX",    "LVL_BRAINROT_MERGE",
    "LVL_TESSARINE",     "LVL_PREDICTION",      "LVL_PERFECT_PITCH",   "LVL_BRUSHING_CAT",
    "LVL_MORAVIND",      "LVL_DOG_WOOF",        "LVL_SAVE_CAT",        "LVL_SOCCER_WC",
};

}  // namespace

std::string_view ToString(LEVEL_NAME value) {
    int i = static_cast<int>(value);
    if (i == -1) return "NONE";
    if (i < 0 || i >= kLevelNameCount) return "";
    return kNames[static_cast<size_t>(i)];
}

// The comparison is exact and case-sensitive; an unknown or empty name gives nullopt.
std::optional<LEVEL_NAME> LevelNameFromString(std::string_view name) {
    if (name == "NONE") return LEVEL_NAME::NONE;
    for (int i = 0; i < kLevelNameCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<LEVEL_NAME>(i);
    return std::nullopt;
}

// Index -1 gives nullopt here, not NONE.
std::optional<LEVEL_NAME> LevelNameFromIndex(int index) {
    if (index < 0 || index >= kLevelNameCount) return std::nullopt;
    return static_cast<LEVEL_NAME>(index);
}
