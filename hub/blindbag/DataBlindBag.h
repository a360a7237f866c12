#pragma once

namespace TobiRK::Minigame::BlindBag {

// The blind-bag table: the prices other screens read (the draw table comes with the blind-bag screens).
struct DataBlindBag {
    int priceStampUnpack = 20;
    int priceStampUnpackX10 = 95;
};

}  // namespace TobiRK::Minigame::BlindBag
