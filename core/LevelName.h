#pragma once

#include <optional>
#include <string>
#include <string_view>

// The minigames the hub can start. The value is the index into the game manager's scene list and the number
// in keys built from a number; the name is used in keys built from a name and in analytics labels.
enum class LEVEL_NAME : int {
    NONE = -1,
    LVL_SAVE_DOGE = 0,
    LVL_RUSH_HOME = 1,
    LVL_DO_RE_MI = 2,
    LVL_CUT_CHALLENGE = 3,
    LVL_DALGONA = 4,
    LVL_KEYBOARD = 5,
    LVL_MERGE_ANIMAL = 6,
    LVL_DRAW_PUZZLE = 7,
    LVL_THIEF_PUZZLE = 8,
    LVL_PIERCE_FRUIT = 9,
    LVL_MOUSE_SMASH = 10,
    LVL_BASE_BALL = 11,
    LVL_THROWING_BALL = 12,
    LVL_HORSE_RACING = 13,
    LVL_JUMPING_MYSTERY = 14,
    LVL_SHOOTING_ZORVIK = 15,
    LVL_ONET_PUZZLE = 16,
    LVL_ONET_CLASSIC = 17,
    LVL_FLAPPY_DUNK = 18,
    LVL_LUDO = 19,
    LVL_TIC_TAC_TOE = 20,
    LVL_KNIFE_HIT = 21,
    LVL_SPEED_TAPPING = 22,
    LVL_MAKE_UP_HUMAN = 23,
    LVL_MAKE_UP_BODY = 24,
    LVL_SCREAM_CHICKEN = 25,
    LVL_CUT_DRESS = 26,
    LVL_ANIMAL_VOICE = 27,
    LVL_BUBBLE_TEA = 28,
    LVL_BRAINROT_BATTLE = 29,
    LVL_TAP_WAKE_UP = 30,
    LVL_CHICKEN_ROAD = 31,
    LVL_FASHION_MAGIC = 32,
    LVL_MASTER_TAILOR = 33,
    LVL_BRAINROT_MIX = 34,
    LVL_BRAINROT_MERGE = 35,
    LVL_TESSARINE = 36,
    LVL_PREDICTION = 37,
    LVL_PERFECT_PITCH = 38,
    LVL_BRUSHING_CAT = 39,
    LVL_MORAVIND = 40,
    LVL_DOG_WOOF = 41,
    LVL_SAVE_CAT = 42,
    LVL_SOCCER_WC = 43,
};

// Number of minigames with a scene slot (LVL_SAVE_DOGE .. LVL_SOCCER_WC).
inline constexpr int kLevelNameCount = 44;

// The value's name exactly as it appears in stored keys ("LVL_SOCCER_WC"); "" for a value outside the list.
std::string_view ToString(LEVEL_NAME value);
std::optional<LEVEL_NAME> LevelNameFromString(std::string_view name);
inline int ToInt(LEVEL_NAME value) {
    return static_cast<int>(value);
}
// The value for a scene-list index; nullopt outside 0 .. kLevelNameCount - 1.
std::optional<LEVEL_NAME> LevelNameFromIndex(int index);
