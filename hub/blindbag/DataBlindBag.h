#pragma once

#include <string>
#include <vector>

#include "hub/blindbag/ItemGet.h"

namespace engine {
class Random;
}

namespace TobiRK::Minigame::BlindBag {

// The blind-bag table: prices, rows, the per-rarity guarantee limits and the theme gifts. A rarity's
// counter ("ItemGet_" + its name) counts the bags since it last came; at its limit it comes for sure.
struct DataBlindBag {
    int priceStampUnpack = 20;
    int priceStampUnpackX10 = 95;
    std::vector<ItemGet> itemGets;
    std::vector<int> limitOpen;  // by TypeRare
    std::vector<std::string> spriteThemeDoReMi;
    std::vector<int> skinDoReMiGift;
    std::vector<std::string> spriteAnimalSound;
    std::vector<int> skinAnimalSoundGift;

    // Draws one row (the first bag gives the first FRAME row); null for an empty table.
    const ItemGet* GetRandomItem() const;
    const ItemGet* GetRandomItem(engine::Random& random) const;

    static std::string GetPlayerPrefKey(TypeRare rare);
    static int GetNumGet(TypeRare rare);
    static void SetNumGet(TypeRare rare, int value);
    // The rarity's counter becomes 0 and every other rarity's grows by one.
    static void ResetAllNumGets(TypeRare rare);
    static int GetGiftThemeDoReMi(int theme);
    static void SetGiftThemeDoReMi(int theme, int value);
    static int GetGiftThemeAS(int theme);
    static void SetGiftThemeAS(int theme, int value);
};

}  // namespace TobiRK::Minigame::BlindBag
