/*
 * Builds the piece themes' data and the flat-coloured sprites that data names. Short per-theme
 * descriptions are expanded into rows of templates, sprite names and voice names, which the
 * accessors build on first use and then return by const reference. Registration walks the same
 * descriptions separately and enters sprites in the engine's library. The two paths share no
 * objects, only names assembled from a theme's key, so a change to a name pattern on one side must
 * be made on the other.
 */
#include "minigames/brainrot_voice/merge/MergeThemeData.h"

#include <array>

#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"

namespace Minigame::MergeBrainrot {

namespace {

// Box inner half-width: a piece's aiming range stops at the wall.
constexpr float kBoxHalfWidth = 4.2f;

// The key goes into sprite, effect and voice names, while name only fills the row's nameTheme.
// Give all eleven labels: a shorter list compiles, but the missing entries become null pointers,
// from which MakeRow would then build strings.
struct ThemeArt {
    const char* key;
    const char* name;
    ThemeMergeChange kind;
    std::array<const char*, kFruitTypeCount> labels;
    engine::Color base;  // the palette drifts from this colour by type
};

const ThemeArt kFruitArt{
    "Fruit",
    "fruit",
    ThemeMergeChange::NORMAL,
    {"Cherry", "Grape", "Lime", "Plum", "Peach", "Apple", "Pear", "Mango", "Melon", "Pine", "Water\nmelon"},
    {0.95f, 0.3f, 0.3f, 1}};
// The order here is the index into DataBrainrotMerge::fruitCircle (0 Classic, 1 Len, 2 Neon), and
// ThemePrices lists its entries in the same order.
const ThemeArt kBrainrotArt[3] = {
    {"Classic",
     "brainrot_classic",
     ThemeMergeChange::NORMAL,
     {"Tung", "Lirili", "Bomba", "Trala", "Capu", "Brr", "Chimp", "Boneca", "Tata", "Ballerina",
      "Tralalero\nKing"},
     {0.55f, 0.35f, 0.95f, 1}},
    {"Len",
     "brainrot_len",
     ThemeMergeChange::LEN,
     {"Pip", "Zuzu", "Momo", "Kiki", "Lulu", "Bobo", "Tata", "Gigi", "Nono", "Rara", "Len\nQueen"},
     {0.95f, 0.55f, 0.75f, 1}},
    {"Neon",
     "brainrot_neon",
     ThemeMergeChange::NORMAL,
     {"Zap", "Glim", "Volt", "Flux", "Glow", "Buzz", "Beam", "Flash", "Pulse", "Nova", "Neon\nLord"},
     {0.2f, 0.85f, 0.75f, 1}},
};

// Grows linearly in world units: type 1 is 0.38, type 5 is 1.02 and type 11 is 1.98. Sprite sizes
// and aiming ranges both derive from it.
float RadiusOf(int type) {
    return 0.38f + 0.16f * static_cast<float>(type - 1);
}

// Triangular numbers: types 1, 2, 3 and 11 score 1, 3, 6 and 66.
int ScoreOf(int type) {
    return type * (type + 1) / 2;
}

// The face suffix sits between the type and the ending: key "Fruit", type 3 and face "_Hit" give
// "Merge_Fruit_3_Hit_Round". An empty face gives the normal look.
std::string PieceSprite(const char* key, int type, const char* face) {
    std::string s = "Merge_";
    s.append(key).append("_").append(std::to_string(type)).append(face).append("_Round");
    return s;
}

// Types run from 1 while the lists count from 0, so pushing in ascending order puts type t at
// index t - 1 of the templates, effects and voices.
FruitCircleRow MakeRow(const ThemeArt& art) {
    FruitCircleRow row;
    for (int t = 1; t <= kFruitTypeCount; ++t) {
        FruitTemplate p;
        p.type = static_cast<FruitType>(t);
        p.label = art.labels[static_cast<size_t>(t - 1)];
        // The order is fixed by FruitTemplate::faces: normal, emoji, hit.
        p.faces = {PieceSprite(art.key, t, ""), PieceSprite(art.key, t, "_Emoji"),
                   PieceSprite(art.key, t, "_Hit")};
        p.radius = RadiusOf(t);
        p.fruitScore = ScoreOf(t);
        // Keeps the piece's edge, not just its centre, inside the wall: type 1 may move 3.82 units
        // to either side, type 5 only 3.18. The half-width is this file's own copy and has to
        // equal MergeSceneBuilder::kBoxHalfWidth.
        p.limitX = kBoxHalfWidth - p.radius;
        p.offset = 1.0f;
        row.row.push_back(p);
        // RegisterArt assembles this effect name a second time, so both spellings must stay
        // identical.
        std::string fx = "MergeFx_";
        fx.append(art.key).append("_").append(std::to_string(t)).append("_Round");
        row.fxSpawn.push_back(fx);
        std::string voice = "MergeVoice_";
        voice.append(art.key).append("_").append(std::to_string(t));
        row.audioClips.push_back(voice);
    }
    // Previews reuse the normal faces and stop at the droppable types, giving five entries to
    // match BrainrotPreviewScales.
    for (int t = 1; t <= kDroppableTypes; ++t) row.sprites.push_back(PieceSprite(art.key, t, ""));
    row.imageBox = std::string("MergeBox_").append(art.key);
    row.Board = std::string("MergeBoard_").append(art.key);
    row.btn_1 = std::string("MergeButtonA_").append(art.key);
    row.btn_2 = std::string("MergeButtonB_").append(art.key);
    row.themeMerge = art.kind;
    row.nameTheme = art.name;
    return row;
}

// The factor f runs from 0 at type 1, which keeps the base colour, to 1 at type 11. Red covers
// only 70% of its way to 1, while green and blue arrive at 0.85 and 0.3.
engine::Color Tint(engine::Color base, int type) {
    float f = static_cast<float>(type - 1) / 10.0f;
    // From the theme's colour towards a warm light tone as the pieces grow.
    return {base.r + (1.0f - base.r) * f * 0.7f, base.g + (0.85f - base.g) * f, base.b + (0.3f - base.b) * f,
            1.0f};
}

void RegisterArt(engine::SpriteLibrary& library, const ThemeArt& art) {
    for (int t = 1; t <= kFruitTypeCount; ++t) {
        // Twice the radius at 100 pixels per world unit, so type 1 is 76 pixels wide and type 11
        // is 396.
        float d = RadiusOf(t) * 200.0f;
        engine::Color c = Tint(art.base, t);
        SceneKit::Sprite(library, PieceSprite(art.key, t, ""), {d, d}, c);
        // The emoji face is darkened and shifted towards blue; scaling by 0.85 before adding 0.15
        // keeps the blue channel from passing 1.
        SceneKit::Sprite(library, PieceSprite(art.key, t, "_Emoji"), {d, d},
                         {c.r * 0.85f, c.g * 0.85f, c.b * 0.85f + 0.15f, 1});
        SceneKit::Sprite(library, PieceSprite(art.key, t, "_Hit"), {d, d}, {0.55f, 0.55f, 0.6f, 1});
        std::string fx = "MergeFx_";
        fx.append(art.key).append("_").append(std::to_string(t)).append("_Round");
        SceneKit::Sprite(library, fx, {100, 100}, {c.r, c.g, c.b, 0.7f});
    }
    SceneKit::Sprite(library, std::string("MergeBox_").append(art.key), {860, 1020},
                     art.base.WithAlpha(0.25f));
    SceneKit::Sprite(library, std::string("MergeBoard_").append(art.key), {300, 120}, art.base);
    SceneKit::Sprite(library, std::string("MergeButtonA_").append(art.key), {200, 120}, art.base);
    SceneKit::Sprite(library, std::string("MergeButtonB_").append(art.key), {200, 120}, art.base);
}

}  // namespace

const FruitCircleRow& FruitThemeRow() {
    static const FruitCircleRow row = MakeRow(kFruitArt);
    return row;
}

const DataBrainrotMerge& BrainrotMergeData() {
    // The lambda runs once, on the first call; later calls return the same object, so references
    // to it stay valid while the program runs.
    static const DataBrainrotMerge data = [] {
        DataBrainrotMerge d;
        for (const ThemeArt& art : kBrainrotArt) d.fruitCircle.push_back(MakeRow(art));
        d.spritesBG = {"MergeBG_Sky", "MergeBG_Beach", "MergeBG_City", "MergeBG_Space"};
        return d;
    }();
    return data;
}

// Entries pair by position with spritesBG: the third, the city, is unlocked by a rewarded video,
// so its cost of 0 is not a star price.
const std::vector<ShopEntryPrice>& BackgroundPrices() {
    static const std::vector<ShopEntryPrice> prices = {{true, 0}, {true, 30}, {false, 0}, {true, 60}};
    return prices;
}

const std::vector<ShopEntryPrice>& ThemePrices() {
    static const std::vector<ShopEntryPrice> prices = {{true, 0}, {true, 0}, {true, 50}};
    return prices;
}

const std::vector<float>& BrainrotPreviewScales() {
    static const std::vector<float> scales = {0.6f, 0.7f, 0.78f, 0.86f, 0.94f};
    return scales;
}

// Needs an engine whose sprite library can be reached, but not the theme rows, since it reads the
// art tables directly.
void RegisterMergeArt(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    RegisterArt(library, kFruitArt);
    for (const ThemeArt& art : kBrainrotArt) RegisterArt(library, art);
    // These four names must match the spritesBG list in BrainrotMergeData letter for letter.
    SceneKit::Sprite(library, "MergeBG_Sky", {1080, 1920}, {0.55f, 0.75f, 0.95f, 1});
    SceneKit::Sprite(library, "MergeBG_Beach", {1080, 1920}, {0.95f, 0.85f, 0.6f, 1});
    SceneKit::Sprite(library, "MergeBG_City", {1080, 1920}, {0.35f, 0.38f, 0.48f, 1});
    SceneKit::Sprite(library, "MergeBG_Space", {1080, 1920}, {0.1f, 0.08f, 0.22f, 1});
    SceneKit::Sprite(library, "MergeFx_Delete_Round", {100, 100}, {1, 1, 1, 0.8f});
    SceneKit::Sprite(library, "MergeSelect_Round", {100, 100}, {1.0f, 0.95f, 0.3f, 0.8f});
    SceneKit::Sprite(library, "MergeAimLine", {6, 1200}, {1, 1, 1, 0.35f});
    SceneKit::Sprite(library, "MergeWall", {100, 100}, {0.45f, 0.32f, 0.22f, 1});
    SceneKit::Sprite(library, "MergeDangerLine", {840, 8}, {1, 0, 0, 1});
    SceneKit::Sprite(library, "MergeKnife", {40, 160}, {0.85f, 0.88f, 0.92f, 1});
}

}  // namespace Minigame::MergeBrainrot
