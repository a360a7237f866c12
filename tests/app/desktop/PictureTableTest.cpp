#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/PictureAtlas.h"
#include "app/desktop/PictureTable.h"
#include "minigames/board_arcade/onet/OnetThemes.h"
#include "scenes/MinigameScenes.h"

namespace {

using desktop::PictureTable;

// How many code points a UTF-8 text holds.
int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

TEST(PictureTableTest, NamesAreCutIntoWordsAtCapitalsDigitsAndMarks) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
    } cases[] = {
        {"BtnSkinChicken", {"btn", "skin", "chicken"}},
        {"UIGameWin", {"ui", "game", "win"}},
        {"icon_LVL_TIC_TAC_TOE", {"icon", "lvl", "tic", "tac", "toe"}},
        {"Tile_0_12", {"tile", "0", "12"}},
        {"knife2 blade", {"knife", "2", "blade"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureTable::Words(c.name), c.words) << c.name;
}

TEST(PictureTableTest, ANamePicksThePictureOfTheThingItNames) {
    struct Case {
        const char* name;
        std::string_view picture;
    } cases[] = {
        {"Chicken_Idle", "🐔"},
        {"SaveCat_Handle", ""},  // a part of something larger: the picture is on the whole
        {"ScreamChicken", "🐔"},
        {"screamchicken", "🐔"},  // written together: a long keyword inside
        {"BtnClose", "❌"},
        {"Cherries", "🍒"},
        {"apples", "🍎"},
        {"pineapple", "🍍"},
        {"Toilet_3", "🚽"},
        {"lipstick", "💄"},
        {"Tap_Hammer", "🔨"},  // the thing a compound names comes last
        {"Knife_Gold", "🔪"},  // a colour or a material only hints
        {"Ball_Round", "⚽"},
        {"Merge_Fruit_5_Round", "🍑"},  // the fifth fruit of a numbered ladder
        {"red", ""},                   // a colour alone keeps its shape
        {"icon_LVL_SOCCER_WC", "⚽"},
        {"icon_xray", "🩻"},  // the x-ray tile: its scanner, not a close button
        {"location_pin", "📌"},  // no cat in a location
        {"bg_star", ""},        // a backdrop word: drawn behind something
        {"StarShadow", ""},
        {"Panel", ""},
        {"ExpFill", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureTable::For(c.name).picture, c.picture) << c.name;
    // What the games draw, named as their scenes name it.
    const Case drawn[] = {
        {"glasses/glasses_0", "👓"},        // spectacles before two glasses of milk
        {"GB_GlassPane", "🪟"},          // the glass bridge's panels
        {"ChopScrew_HammerHead", "🔨"},     // the hammer's head, not the screw it drives
        {"CrazyToilet_BowlDefault", "🚽"},  // a toilet's bowl
        {"RL_Runner_Pink", "🏃"},           // red light, green light's runners
        {"PB_Player_Orange", "🧑"},      // a colour is the look, not an orange
        {"PB_Bomb", "💣"},
        {"icon_female_top_2", "👕"},     // a wardrobe TOP, not the woman wearing it
        {"Kicker_Face_Round", "🙂"},  // the soccer kicker's head, not a ball
        {"X_Default", "❌"},
        {"O_Default", "🔵"},      // the two marks differ in shape and colour
        {"TileWinGlow", ""},     // a winning tile glows under its mark
        {"DiceFaceFill_6", ""},  // the die's number is written on its face
        {"tut_hand", "👆"},
    };
    for (const Case& c : drawn) EXPECT_EQ(PictureTable::For(c.name).picture, c.picture) << c.name;
    EXPECT_FLOAT_EQ(PictureTable::For("Knife_3").degrees, 135.0f) << "the blade points up the sprite";
    // The sprite's name first, its object's when the sprite names nothing.
    EXPECT_EQ(PictureTable::ForSprite("toilet", "BtnChicken").picture, "🚽");
    EXPECT_EQ(PictureTable::ForSprite("UISprite", "BtnChicken").picture, "🐔");
}

// Where a game tells its pieces apart by their sprites, their pictures differ too (or the piece keeps its
// shape and label): a match-two board whose apples and pears looked alike could not be played.
TEST(PictureTableTest, PiecesAGameTellsApartGetDifferentPictures) {
    std::vector<std::vector<std::string>> sets;
    for (const Onet::ThemeData& theme : Onet::OnetThemes::Themes()) {
        sets.emplace_back();
        for (const Onet::TileTemplate& tile : theme.tilePrefabs) sets.back().push_back(tile.sprite);
    }
    sets.push_back({"GuessIcon_arrow_up", "GuessIcon_arrow_down", "GuessIcon_arrow_left",
                    "GuessIcon_arrow_right", "GuessIcon_star", "GuessIcon_heart", "GuessIcon_coin",
                    "GuessIcon_dot", "GuessIcon_home", "GuessIcon_lock", "GuessIcon_gear", "GuessIcon_plus"});
    sets.push_back({"Tooth_Good", "Tooth_Decay", "Tooth_Crack"});
    // The brainrot characters, and the soccer teams of each competition.
    for (const char* prefix : {"Brainrot_", "BrainrotTwin_"}) {
        sets.emplace_back();
        for (const char* name : {"Zapzapino", "Bonkolino", "Wobblito", "Snorkelo", "Crunchetta", "Flopsaurus",
                                 "Grumbolo", "Tootaroo", "Quackaccino", "Blimbasso", "Noodlezord",
                                 "Thundermelon", "Kablamingo", "Sirenstrudel"})
            sets.back().push_back(std::string(prefix).append(name));
    }
    for (const char* prefix : {"Flag_Varden_", "Flag_Mirso_", "Flag_Club_", "icon_flag_"}) {
        sets.emplace_back();
        for (int i = 0; i < 8; ++i) sets.back().push_back(prefix + std::to_string(i));
    }
    sets.push_back({"X_Default", "O_Default"});
    for (const auto& names : sets) {
        std::map<std::string_view, std::string> seen;
        for (const std::string& name : names) {
            std::string_view picture = PictureTable::For(name).picture;
            EXPECT_FALSE(picture.empty() && PictureTable::For(name).word.empty() &&
                         name.rfind("Brainrot", 0) == 0)
                << name << " shows nothing";
            if (picture.empty()) continue;
            auto [it, fresh] = seen.emplace(picture, name);
            EXPECT_TRUE(fresh) << name << " looks like " << it->second << " (" << picture << ")";
        }
    }
}

// A thing the colour font has no fitting picture for is drawn as its shape with its word: a rug is no sofa,
// a plum no blueberries.
TEST(PictureTableTest, AThingWithoutAFittingPictureIsItsShapeAndItsWord) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"decor_rug", "RUG"},
        {"Room_carpet", "RUG"},
        {"Plum", "PLUM"},
        {"Merge_Fruit_4_Round", "PLUM"},
        {"Merge_Fruit_3_Round", "LIME"},
        {"Onet_Fig", "FIG"},
        {"Date", "DATE"},
    };
    for (const auto& [name, word] : cases) {
        PictureTable::Choice c = PictureTable::For(name);
        EXPECT_TRUE(c.picture.empty()) << name << " is drawn as " << c.picture;
        EXPECT_EQ(c.word, word) << name;
        EXPECT_TRUE(PictureTable::Fits(c, 550, 140)) << "a long rug still carries its word";
    }
    EXPECT_TRUE(PictureTable::For("Blueberry").word.empty());
}

TEST(PictureTableTest, AvatarsShowTheSameFaceForTheSameName) {
    std::string_view face = PictureTable::For("avatar_3").picture;
    EXPECT_FALSE(face.empty());
    EXPECT_EQ(face, PictureTable::For("avatar_3").picture);
    EXPECT_EQ(face, PictureTable::Face("avatar_3"));
    std::set<std::string_view> faces;
    for (int i = 0; i < 8; ++i) faces.insert(PictureTable::Face("avatar_" + std::to_string(i)));
    EXPECT_EQ(faces.size(), 8u) << "neighbouring avatars look alike";
    EXPECT_TRUE(PictureTable::For("avatar_bg_2").picture.empty()) << "an avatar's backdrop";
    EXPECT_FALSE(PictureTable::For("frame_icon_2").picture.empty()) << "a frame's preview shows a face";
    EXPECT_TRUE(PictureTable::For("frame_2").picture.empty()) << "the frame over an avatar stays a ring";
}

TEST(PictureTableTest, EveryMinigameTileHasAPictureOfOneCodePoint) {
    const Pelican::MinigameTable& table = Pelican::Minigames();
    std::vector<std::string> words;
    for (const auto& e : table.Named()) words.push_back(e.word);
    for (const auto& e : table.Unnamed()) words.push_back(e.word);
    ASSERT_FALSE(words.empty());
    for (const std::string& w : words) {
        std::string_view picture = PictureTable::ForMinigame(w);
        EXPECT_FALSE(picture.empty()) << w << " has no tile picture";
        EXPECT_EQ(PictureTable::For("icon_" + w).picture, picture) << w;
    }
    for (std::string_view p : PictureTable::AllPictures()) EXPECT_EQ(CodePoints(p), 1) << p;
}

// With the font installed, every picture of the tables can be drawn (a picture the font lacks would fall
// back to a shape without a word).
TEST(PictureTableTest, TheEmojiFontDrawsEveryPicture) {
    ASSERT_FALSE(desktop::PictureAtlas::FindFont().empty())
        << "no colour emoji font installed (scripts/setup.sh installs fonts-noto-color-emoji)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        desktop::PictureAtlas atlas(renderer);
        ASSERT_TRUE(atlas.ok());
        for (std::string_view p : PictureTable::AllPictures()) {
            const desktop::PictureAtlas::Entry* e = atlas.Get(p);
            EXPECT_TRUE(e && e->width > 8 && e->height > 8) << p << " is not in the font";
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
