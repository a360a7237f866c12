/*
 * Gives the key names of shop items and instruments, each by using the enum number as an index
 * into a fixed table. Each table must keep the order of its enum.
 */
#include "core/data/TypeSpecialItem.h"

namespace Quillo::Minigame::HoriEndless {

std::string_view ToString(TypeSpecialItem item) {
    static const std::string_view names[] = {"PUMPKIN",  "BUNDLE", "EXPIRED", "WINTER",
                                             "LIVE_OPS", "STAMPS", "VIDEO"};
    int i = static_cast<int>(item);
    // An enum class can hold a number without a name: 7 gives an empty text, not a read past the
    // table.
    if (i < 0 || i >= static_cast<int>(std::size(names))) return "";
    return names[i];
}

}  // namespace Quillo::Minigame::HoriEndless

namespace Quillo::Minigame::StickBridge {

std::string_view ToString(TypeInstrument instrument) {
    static const std::string_view names[] = {"PIANO", "GUITAR", "BASS", "FLUTE", "HARP"};
    int i = static_cast<int>(instrument);
    if (i < 0 || i >= static_cast<int>(std::size(names))) return "";
    return names[i];
}

}  // namespace Quillo::Minigame::StickBridge
