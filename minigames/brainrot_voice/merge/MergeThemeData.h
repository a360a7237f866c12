#pragma once

#include <string>
#include <vector>

#include "minigames/brainrot_voice/merge/MergeTypes.h"

namespace engine {
class Engine;
}

namespace Minigame::MergeBrainrot {

// The brainrot theme's data: the unlock and choice keys, one row per piece theme, the backgrounds.
struct DataBrainrotMerge {
    std::string TextBtnLockBG = "LockBrainrotMergeBG";
    std::string TextBtnLockTheme = "LockBrainrotMergeTheme";
    std::string CurrentBGIndex = "CurrentBrainrotMergeBG";
    std::string CurrentTheme = "CurrentBrainrotMergeTheme";
    std::vector<FruitCircleRow> fruitCircle;
    std::vector<std::string> spritesBG;
};

// One shop entry's price: sold for stars (the price) or for a rewarded video.
struct ShopEntryPrice {
    bool forStars = true;
    int cost = 0;
};

// The fruit theme's row.
const FruitCircleRow& FruitThemeRow();
// The brainrot theme data: three piece themes and four backgrounds.
const DataBrainrotMerge& BrainrotMergeData();
// The prices of the background and theme tabs, one per entry.
const std::vector<ShopEntryPrice>& BackgroundPrices();
const std::vector<ShopEntryPrice>& ThemePrices();
// The preview scale of the next-piece picture per template index 0 to 4.
const std::vector<float>& BrainrotPreviewScales();
// Registers the placeholder sprites and voices every theme row names.
void RegisterMergeArt(engine::Engine& engine);

}  // namespace Minigame::MergeBrainrot
