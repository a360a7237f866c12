/*
 * Turns the shared enumerations into their names. Each ToString keeps a table in the order of its
 * enum's numbers and hands it to Pick, which does the range check for them all. A value added to
 * an enum needs its name at the matching position, or the lookup returns empty text or another
 * value's name.
 */
#include "core/SharedEnums.h"

namespace {
// N is deduced from the array, so the limit follows the table's length: with two names, 1 is the
// last valid number and 2 gives an empty view.
template <size_t N>
std::string_view Pick(const std::string_view (&names)[N], int v) {
    return v >= 0 && v < static_cast<int>(N) ? names[v] : std::string_view{};
}
}  // namespace

std::string_view ToString(TypeLevelPlay v) {
    static const std::string_view n[] = {"NORMAL", "CHALLENGE"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(GameState v) {
    static const std::string_view n[] = {"LOBBY", "IN_GAME", "END_GAME"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(LevelResult v) {
    static const std::string_view n[] = {"NotDecided", "Win", "Lose", "Failed"};
    return Pick(n, static_cast<int>(v));
}
// Position carries the meaning: LOSE_TO_BOT is 2, so its name must stay third.
std::string_view ToString(REASON_LOSE v) {
    static const std::string_view n[] = {"TIME_OUT", "STUCK_LEVEL", "LOSE_TO_BOT", "QUIT_GAME", "RESTART"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(LevelType v) {
    static const std::string_view n[] = {"Normal"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(TypeItem v) {
    static const std::string_view n[] = {"Coin", "Key"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(TypeSoundIngame v) {
    static const std::string_view n[] = {"NONE", "PICK_COIN", "COLLECT_SPEED"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(BuyIAP v) {
    static const std::string_view n[] = {"NONE", "SHOP_IAP", "POP_UP_ADS"};
    return Pick(n, static_cast<int>(v));
}
namespace Pelican {
// The views refer to string literals, so the result stays valid after the call returns.
std::string_view ToString(TypeEquipment v) {
    static const std::string_view n[] = {
        "Mask", "Hat", "DO_RE_MI", "CHICKEN_SCREAM", "ANIMAL_SOUND", "Hair", "Glasses", "Ball", "Flag"};
    return Pick(n, static_cast<int>(v));
}
std::string_view ToString(TypeModeUnlock v) {
    static const std::string_view n[] = {"Challenge_Candy"};
    return Pick(n, static_cast<int>(v));
}
}  // namespace Pelican
