/*
 * Turns the two sound enumerations into text through tables indexed by the enumerator's value, so
 * each table must keep the order of its enumeration.
 */
#include "core/sound/GameSound.h"

namespace Pelican {

std::string_view ToString(GameSound sound) {
    static const std::string_view names[] = {"BGM",
                                             "Footstep",
                                             "Spin",
                                             "Lobby",
                                             "RewardClick",
                                             "Stamp_Acquired",
                                             "Stamp_Flying",
                                             "Firework",
                                             "Story_Object_Appear",
                                             "Story_Open_Gift",
                                             "Bubble_Pop",
                                             "Ring",
                                             "CharacterDead"};
    int i = static_cast<int>(sound);
    // The bound is the table's length and has to grow with it. For example, 12 gives
    // "CharacterDead", while 13 or -1 gives an empty view instead of reading outside the table.
    return i >= 0 && i < 13 ? names[i] : std::string_view{};
}

std::string_view ToString(BreakableObjectSound sound) {
    static const std::string_view names[] = {"Metal", "Wood", "Rock"};
    int i = static_cast<int>(sound);
    return i >= 0 && i < 3 ? names[i] : std::string_view{};
}

}  // namespace Pelican
