/*
 * Builds the theme table from constant word, title and colour arrays, and derives from it the
 * sprites, labels and song entries that must match it by name. A word such as Apple becomes the
 * template name, and a prefix turns it into the sprite name OnetTile_Apple. RegisterSprites and
 * BrainRotSongs both read the table through Themes, so a word changed in the array carries through
 * to the sprite and clip names.
 */
#include "minigames/board_arcade/onet/OnetThemes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"

namespace Onet {

namespace {

constexpr const char* kPrefix = "OnetTile_";

// Rows are indexed by the ThemeType value, as are the titles and backgrounds below, so all three
// must keep one order. A row with too few words would compile but leave null pointers, which the
// string building in Themes cannot take.
const char* const kWords[kThemeCount][OnetThemes::kTemplatesPerTheme] = {
    {"Apple", "Pear", "Kiwi", "Plum", "Lime", "Fig", "Date", "Peach", "Mango", "Grape", "Melon", "Lemon",
     "Berry", "Cherry", "Guava"},
    {"Cat", "Dog", "Fox", "Owl", "Pig", "Cow", "Bear", "Duck", "Frog", "Lion", "Wolf", "Goat", "Deer", "Hare",
     "Mole"},
    {"Cake", "Pie", "Tart", "Donut", "Candy", "Toffee", "Fudge", "Jelly", "Cocoa", "Mint", "Waffle", "Muffin",
     "Cookie", "Bonbon", "Taffy"},
    {"Crab", "Fish", "Seal", "Squid", "Shark", "Whale", "Eel", "Ray", "Clam", "Shrimp", "Orca", "Coral",
     "Urchin", "Otter", "Prawn"},
    {"Bonk", "Zoink", "Blip", "Skibop", "Wobble", "Gloop", "Dinkle", "Fizzbo", "Plonk", "Yeet", "Snorp",
     "Bloop", "Zazzle", "Grumbo", "Tootle"},
};

const char* const kTitles[kThemeCount] = {"FRUIT", "ANIMAL", "SWEET", "SEA", "BRAINROT"};

const engine::Color kBackgrounds[kThemeCount] = {{0.99f, 0.86f, 0.74f, 1},
                                                 {0.78f, 0.9f, 0.7f, 1},
                                                 {0.98f, 0.8f, 0.88f, 1},
                                                 {0.7f, 0.86f, 0.97f, 1},
                                                 {0.86f, 0.78f, 0.98f, 1}};

// Each channel lies between 0.62 and 1. For h = 0.5, red gets k = 2 and v = 1, giving 1.0, while
// green gets k = 0 and blue k = 4, both v = 0, giving 0.62: a light red.
engine::Color Hue(float h) {
    // A light colour of hue h in [0, 1): dark labels stay readable on it.
    auto channel = [h](float offset) {
        float k = std::fmod(h * 6.0f + offset, 6.0f);
        float v = std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
        return 0.62f + 0.38f * v;
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

std::string Upper(std::string s) {
    // The lambda takes an unsigned char because toupper is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

// The table is built on the first call and then shared, so the returned reference stays valid and
// callers can index it by ThemeType.
const std::vector<ThemeData>& OnetThemes::Themes() {
    static const std::vector<ThemeData> themes = [] {
        std::vector<ThemeData> list;
        for (int t = 0; t < kThemeCount; ++t) {
            ThemeData theme;
            theme.themeType = static_cast<ThemeType>(t);
            theme.background = std::string("OnetBg_") + kTitles[t];
            for (const char* word : kWords[t])
                theme.tilePrefabs.push_back({word, std::string(kPrefix) + word});
            list.push_back(std::move(theme));
        }
        return list;
    }();
    return themes;
}

std::vector<std::string> OnetThemes::Backgrounds() {
    std::vector<std::string> names;
    for (const ThemeData& t : Themes()) names.push_back(t.background);
    return names;
}

const char* OnetThemes::ThemeTitle(int theme) {
    // An index outside the table gives an empty title instead of reading past the array.
    return theme >= 0 && theme < kThemeCount ? kTitles[theme] : "";
}

std::string OnetThemes::Label(const TileTemplate& tile) {
    // Cuts to five characters before upper-casing: Cherry becomes CHERR, while Fig is shorter and
    // stays whole as FIG.
    return Upper(tile.name.substr(0, 5));
}

// Pairs each BrainRot template's upper-cased sprite name with its clip: Bonk gives ONETTILE_BONK
// and the clip OnetSong_Bonk. Code that looks a character up by sprite name has to upper-case it
// the same way.
std::shared_ptr<BrainRotData> OnetThemes::BrainRotSongs(engine::Engine& engine) {
    auto data = std::make_shared<BrainRotData>();
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    for (const TileTemplate& t : Themes()[static_cast<size_t>(ThemeType::BrainRot)].tilePrefabs) {
        std::string name = Upper(t.sprite);
        data->characters.push_back({name, clips.Get("OnetSong_" + t.name)});
    }
    return data;
}

void OnetThemes::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    auto add = [&library](const std::string& name, float pixels, engine::Color color) {
        // A name already in the library is left as it is, which makes repeated calls harmless. It
        // also means that a word used in two themes would keep the colour of the first.
        if (library.Contains(name)) return;
        engine::Sprite sprite(name, {pixels, pixels});
        sprite.color = color;
        library.Register(sprite);
    };
    for (int t = 0; t < kThemeCount; ++t) {
        const ThemeData& theme = Themes()[static_cast<size_t>(t)];
        // Hues are spaced by 1/15 of the circle and stop at 14/15, so the last template does not
        // wrap round to the first one's colour.
        for (size_t i = 0; i < theme.tilePrefabs.size(); ++i)
            add(theme.tilePrefabs[i].sprite, 94,
                Hue(static_cast<float>(i) / static_cast<float>(kTemplatesPerTheme)));
        add(theme.background, 100, kBackgrounds[t]);
    }
    add("OnetStar", 36, {1.0f, 0.85f, 0.2f, 1});
    add("OnetStarIcon", 90, {1.0f, 0.85f, 0.2f, 1});
    add("OnetPop", 94, engine::Color::white());
    add("OnetSoundOn", 90, {0.3f, 0.8f, 0.4f, 1});
    add("OnetSoundOff", 90, {0.55f, 0.55f, 0.6f, 1});
    add("OnetMusicOn", 90, {0.3f, 0.6f, 0.95f, 1});
    add("OnetMusicOff", 90, {0.55f, 0.55f, 0.6f, 1});
}

}  // namespace Onet
