#pragma once

#include <string_view>

// The core's shared enumerations. Numbers are stored and names are part of keys and labels, so both are
// fixed.

enum class TypeLevelPlay : int { NORMAL = 0, CHALLENGE = 1 };
enum class GameState : int { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
enum class LevelResult : int { NotDecided = 0, Win = 1, Lose = 2, Failed = 3 };
enum class REASON_LOSE : int { TIME_OUT = 0, STUCK_LEVEL = 1, LOSE_TO_BOT = 2, QUIT_GAME = 3, RESTART = 4 };
enum class LevelType : int { Normal = 0 };
inline constexpr int kLevelTypeCount = 1;
enum class TypeItem : int { Coin = 0, Key = 1 };
enum class TypeSoundIngame : int { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };
enum class BuyIAP : int { NONE = 0, SHOP_IAP = 1, POP_UP_ADS = 2 };

namespace Pelican {
// Skin slots; the name is part of the skin keys.
enum class TypeEquipment : int {
    Mask = 0,
    Hat = 1,
    DO_RE_MI = 2,
    CHICKEN_SCREAM = 3,
    ANIMAL_SOUND = 4,
    Hair = 5,
    Glasses = 6,
    Ball = 7,
    Flag = 8,
};
// Modes unlocked by watching videos; the name is part of the key family "NumberVideoUnlockMode".
enum class TypeModeUnlock : int { Challenge_Candy = 0 };
}  // namespace Pelican

std::string_view ToString(TypeLevelPlay v);
std::string_view ToString(GameState v);
std::string_view ToString(LevelResult v);
std::string_view ToString(REASON_LOSE v);
std::string_view ToString(LevelType v);
std::string_view ToString(TypeItem v);
std::string_view ToString(TypeSoundIngame v);
std::string_view ToString(BuyIAP v);
namespace Pelican {
std::string_view ToString(TypeEquipment v);
std::string_view ToString(TypeModeUnlock v);
}  // namespace Pelican
