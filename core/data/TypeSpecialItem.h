#pragma once

#include <string_view>

namespace Quillo::Minigame::HoriEndless {

// The stock items of the scream-chicken mini shop (how a skin there is obtained). The name is part of the
// stock key.
enum class TypeSpecialItem : int {
    PUMPKIN = 0,
    BUNDLE = 1,
    EXPIRED = 2,
    WINTER = 3,
    LIVE_OPS = 4,
    STAMPS = 5,
    VIDEO = 6,
};

std::string_view ToString(TypeSpecialItem item);

}  // namespace Quillo::Minigame::HoriEndless

namespace Quillo::Minigame::StickBridge {

// The bridge game's instruments. The name is part of the instrument's free-trial keys.
enum class TypeInstrument : int {
    PIANO = 0,
    GUITAR = 1,
    BASS = 2,
    FLUTE = 3,
    HARP = 4,
};

std::string_view ToString(TypeInstrument instrument);

}  // namespace Quillo::Minigame::StickBridge
