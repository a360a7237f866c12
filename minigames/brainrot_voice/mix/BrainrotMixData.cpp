/*
 * Holds the fixed tables of the mixing game and registers a tinted sprite for each picture they
 * name. Recipes refer to icons by position: the first stage combines two entries of iconList into
 * one of iconBrainrot, and the second combines two of those into one of iconFusionBrainrot.
 * MixData builds the tables on first use, and RegisterMixArt walks the same tables, taking colours
 * for the mixed icons and book backgrounds from RareColor.
 */
#include "minigames/brainrot_voice/mix/BrainrotMixData.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

namespace TobiRK::Minigame::BrainrotMix {

namespace {

// The clip name is derived from the sprite name, so Icon("Crocoffee", 3, true) gets
// "mix_voice_Crocoffee". Renaming an icon therefore also changes the clip it asks for.
IconData Icon(const char* name, int stars, bool voice) {
    IconData icon;
    icon.sprite = name;
    icon.levelMerge = static_cast<LevelMerge>(stars);
    if (voice) icon.audioClip = std::string("mix_voice_").append(name);
    return icon;
}

// The lists second and result run in parallel: mixing base with second[i] gives result[i]. A
// non-empty secondVideo needs one flag for each second id.
MergeDataEntry Recipe(int base, bool video, int price, std::vector<int> second, std::vector<int> result,
                      std::vector<bool> secondVideo = {}) {
    MergeDataEntry e;
    e.baseId = base;
    e.isVideo = video;
    e.coinUnlockBase = price;
    e.mergeableIds = std::move(second);
    e.resultIds = std::move(result);
    // Sized from e.mergeableIds because second has already been moved from. With no flags given,
    // none of the pairs needs a video.
    e.isVideoMerge =
        secondVideo.empty() ? std::vector<bool>(e.mergeableIds.size(), false) : std::move(secondVideo);
    // Second ingredients carry no coin price in these tables; only the base may have one.
    e.coinUnlockMerge.assign(e.mergeableIds.size(), 0);
    return e;
}

}  // namespace

// Takes the star count stored in levelMerge; values outside 1 to 5 fall to the default.
std::string RareText(int stars) {
    switch (stars) {
        case 1:
            return "COMMON";
        case 2:
            return "RARE";
        case 3:
            return "EPIC";
        case 4:
            return "LEGENDADY";
        case 5:
            return "G.O.A.T";
        default:
            return "NORMAL";
    }
}

// Uses the same 1 to 5 scale as RareText, so a new level has to be added to both. Other values
// give black.
engine::Color RareColor(int stars) {
    switch (stars) {
        case 1:
            return {0.3f, 1.0f, 0.3f, 1};
        case 2:
            return {0.3f, 0.6f, 1.0f, 1};
        case 3:
            return {1.0f, 0.24f, 0.82f, 1};
        case 4:
            return {1.0f, 0.9f, 0.2f, 1};
        case 5:
            return {1.0f, 0.2f, 0.2f, 1};
        default:
            return {0, 0, 0, 1};
    }
}

std::string ShownName(const std::string& sprite) {
    std::string out = sprite;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

const BrainrotMixData& MixData() {
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references into it.
    static const BrainrotMixData data = [] {
        BrainrotMixData d;
        const char* bases[] = {"Banana",    "Shark",  "Coffee", "Tiger", "Frog",   "Cactus", "Rocket",
                               "Crocodile", "Pizza",  "Monkey", "Camel", "Bat",    "Cat",    "Duck",
                               "Owl",       "Cookie", "Lemon",  "Drum",  "Cloud",  "Sock",   "Kettle",
                               "Tire",      "Boot",   "Spoon",  "Lamp",  "Penguin"};
        // Positions in this list are the ids used by mergeDataList: Shark is 1 and Penguin is 25.
        // Add new names at the end, or existing recipes will point at other icons.
        for (const char* name : bases) d.iconList.push_back(Icon(name, 1, false));
        // Positions here serve twice, as results of the first stage and as ingredients of the
        // second. Penguin (25) with Shark (1) gives result 0, Pengushark.
        d.iconBrainrot = {
            Icon("Pengushark", 1, true),   Icon("Cappupingu", 1, true),  Icon("Tigrupingu", 2, true),
            Icon("Froggosharko", 2, true), Icon("Sharkrocket", 3, true), Icon("Tigraccino", 2, true),
            Icon("Crocoffee", 3, true),    Icon("Pizzatigro", 3, true),  Icon("Cactofrog", 1, true),
            Icon("Rocketcactus", 4, true), Icon("Crocorocket", 4, true), Icon("Pizzacroco", 5, true)};
        d.iconFusionBrainrot = {Icon("Megapengu", 3, true), Icon("Cactoshark", 4, true),
                                Icon("Rocketzilla", 4, true), Icon("Goatpizza", 5, true),
                                Icon("Crocotron", 5, true)};
        // The first recipe is the tutorial's: the penguin, free.
        d.mergeDataList = {
            Recipe(25, false, 0, {1, 2, 3}, {0, 1, 2}),
            Recipe(1, false, 0, {25, 4, 6}, {0, 3, 4}),
            Recipe(2, false, 0, {25, 3, 7}, {1, 5, 6}),
            Recipe(3, false, 0, {25, 2, 8}, {2, 5, 7}),
            Recipe(4, true, 0, {1, 5}, {3, 8}),
            Recipe(5, false, 0, {4, 6, 9}, {8, 9, 9}),
            Recipe(6, false, 20, {1, 5, 7}, {4, 9, 10}),
            Recipe(7, true, 40, {2, 6, 8}, {6, 10, 11}, {false, false, true}),
            Recipe(8, false, 0, {3, 7}, {7, 11}, {false, true}),
        };
        // Ids now index iconBrainrot and results index iconFusionBrainrot: 0 with 4, Pengushark
        // and Sharkrocket, gives 0, Megapengu. Such a pair is listed under both bases, so a
        // changed result or video flag must be edited in both recipes.
        d.mergeData2List = {
            Recipe(0, false, 0, {4, 9}, {0, 1}),
            Recipe(4, false, 0, {0, 10}, {0, 2}),
            Recipe(9, false, 0, {0, 11}, {1, 3}, {false, true}),
            Recipe(10, true, 0, {4, 11}, {2, 4}),
            Recipe(11, false, 0, {9, 10}, {3, 4}),
        };
        d.bgButton = {"MixButtonBg", "MixButtonBgSelected"};
        d.bgCollector = {"MixBookBg1", "MixBookBg2", "MixBookBg3", "MixBookBg4", "MixBookBg5"};
        return d;
    }();
    return data;
}

void RegisterMixArt(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    auto add = [&](const std::string& name, engine::Vector2 size, engine::Color c) {
        // A sprite already registered under the name wins, so art loaded earlier isn't replaced
        // and a second call adds nothing.
        if (library.Contains(name)) return;
        engine::Sprite sprite(name, size);
        sprite.color = c;
        library.Register(sprite);
    };
    const BrainrotMixData& d = MixData();
    int i = 0;
    for (const IconData& icon : d.iconList) {
        // Tints repeat every seven icons: icon 9 has 9 % 7 = 2, so f is about 0.29 and red about
        // 0.84, the same as icon 2.
        float f = static_cast<float>(i++ % 7) / 7.0f;
        add(icon.sprite, {300, 300}, {0.95f - 0.4f * f, 0.6f + 0.3f * f, 0.35f + 0.5f * f, 1});
    }
    for (const IconData& icon : d.iconBrainrot)
        add(icon.sprite, {300, 300}, RareColor(static_cast<int>(icon.levelMerge)));
    for (const IconData& icon : d.iconFusionBrainrot) {
        // Fusions are darker and bluer than plain mixes of the same level: level 4 goes from (1,
        // 0.9, 0.2) to (0.8, 0.72, 0.36).
        engine::Color c = RareColor(static_cast<int>(icon.levelMerge));
        add(icon.sprite, {300, 300}, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f + 0.2f, 1});
    }
    add("MixButtonBg", {200, 200}, {1, 1, 1, 1});
    add("MixButtonBgSelected", {200, 200}, {1.0f, 0.85f, 0.25f, 1});
    // Level r uses background r - 1, so bgCollector must hold at least five names. Halving and
    // adding 0.3 softens the colour: level 1 becomes (0.45, 0.8, 0.45).
    for (int r = 1; r <= 5; ++r) {
        engine::Color c = RareColor(r);
        add(d.bgCollector[static_cast<size_t>(r - 1)], {200, 200},
            {c.r * 0.5f + 0.3f, c.g * 0.5f + 0.3f, c.b * 0.5f + 0.3f, 1});
    }
    add("MixStar", {100, 100}, {1.0f, 0.85f, 0.2f, 1});
    add("MixFxHole_Round", {600, 600}, {0.2f, 0.1f, 0.35f, 0.7f});
    add("MixFxBeauty_Round", {700, 700}, {1.0f, 0.95f, 0.6f, 0.45f});
    add("MixFxBurst_Round", {500, 500}, {1, 1, 1, 0.8f});
}

}  // namespace TobiRK::Minigame::BrainrotMix
