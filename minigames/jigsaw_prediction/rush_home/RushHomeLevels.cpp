/*
 * Supplies the fixed content of the minigame: the level layouts and the character themes. Both
 * tables are built on the first call of their accessor and then shared by reference, so callers
 * that want to change one need their own copy. Layouts are written as nested braces that fill the
 * structs by field order, while theme entries get their sprite names by joining words. Those names
 * have to match the sprites that exist, since nothing here checks them.
 */
#include <string>

#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"

namespace Minigames::TobiRK::RushHome {

namespace {

using C = StartPointColor;

// The rotation list stays empty, so the character faces left, and the tutorial line runs straight
// from the character to its house. Levels that need a group or a bent guide spell out the layout
// instead.
StartPointLayout One(C color, engine::Vector2 at, engine::Vector2 house) {
    return {color, {at}, {}, house, {at, house}};
}

// Each level lists start points, obstacles, traps, monsters and switches in that order, so an
// empty pair of braces has to stay to keep the later lists in place. A box is centre, then full
// size: {{0, 0}, {0.8f, 6}} spans x from -0.4 to 0.4 and y from -3 to 3.
std::vector<RushHomeLevel> BuildLevels() {
    // Guides must lead round the boxes. In level 4 the wall spans x from -3 to 2, and the guide
    // passes it at x 3. In level 8, 5 - 10/3 is about 1.67, which splits the height between 5 and
    // -5 into thirds.
    std::vector<RushHomeLevel> levels;
    // 1: one character straight up to its house.
    levels.push_back({{One(C::Red, {0, -4}, {0, 4})}, {}, {}, {}, {}});
    // 2: two colours side by side, a wall between them.
    levels.push_back(
        {{One(C::Red, {-2, -4}, {-2, 4}), One(C::Blue, {2, -4}, {2, 4})}, {{{0, 0}, {0.8f, 6}}}, {}, {}, {}});
    // 3: a trap in the middle of the way.
    levels.push_back({{{C::Green, {{0, -5}}, {}, {0, 5}, {{0, -5}, {-2.5f, 0}, {0, 5}}}},
                      {},
                      {{{0, 0}, {2.5f, 1.2f}}},
                      {},
                      {}});
    // 4: three characters of one colour behind a wall.
    levels.push_back({{{C::Red,
                        {{-1.2f, -5}, {0, -5}, {1.2f, -5}},
                        {false, false, true},
                        {0, 5},
                        {{0, -5}, {3, -1}, {3, 2}, {0, 5}}}},
                      {{{-0.5f, 0}, {5, 0.8f}}},
                      {},
                      {},
                      {}});
    // 5: a monster walks across the way; a switch by the house.
    levels.push_back({{{C::Blue, {{0, -5}}, {}, {0, 5}, {{0, -5}, {0, 5}}}},
                      {},
                      {},
                      {{{{-3.5f, 0}, {3.5f, 0}}}},
                      {{0, 3}}});
    // 6: crossing colours, a wall to go round.
    levels.push_back({{One(C::Red, {-2.5f, -5}, {2.5f, 5}), One(C::Yellow, {2.5f, -5}, {-2.5f, 5})},
                      {{{0, 0}, {2, 2}}},
                      {},
                      {},
                      {}});
    // 7: three colours, traps at the sides.
    levels.push_back(
        {{One(C::Red, {-3, -5}, {-3, 5}), One(C::Blue, {0, -5}, {0, 5}), One(C::Green, {3, -5}, {3, 5})},
         {},
         {{{-1.5f, 0}, {0.8f, 2}}, {{1.5f, 0}, {0.8f, 2}}},
         {},
         {}});
    // 8: four colours around a block, with a trap in each corner.
    levels.push_back({{One(C::Red, {-3, -5}, {3, 5}), One(C::Blue, {3, -5}, {-3, 5}),
                       One(C::Green, {-3, 5.0f - 10.0f / 3.0f}, {3, -5.0f + 10.0f / 3.0f}),
                       One(C::Yellow, {3, 5.0f - 10.0f / 3.0f}, {-3, -5.0f + 10.0f / 3.0f})},
                      {{{0, 0}, {1.5f, 1.5f}}},
                      {{{-3.8f, 0}, {0.6f, 0.6f}}, {{3.8f, 0}, {0.6f, 0.6f}}},
                      {},
                      {}});
    // 9: two pairs and a monster on a long walk, a switch on each side.
    levels.push_back({{{C::Red, {{-3, -5}, {-2, -5}}, {}, {-2.5f, 5}, {{-2.5f, -5}, {-2.5f, 5}}},
                       {C::Blue, {{2, -5}, {3, -5}}, {true, true}, {2.5f, 5}, {{2.5f, -5}, {2.5f, 5}}}},
                      {{{0, 2}, {1, 3}}},
                      {{{0, -2}, {1, 1}}},
                      {{{{-3.5f, 0.5f}, {0, 0.5f}, {3.5f, 0.5f}}}},
                      {{-2.5f, -2}, {2.5f, -2}}});
    // 10: every hazard at once.
    levels.push_back({{{C::Green,
                        {{-3, -5.5f}, {-2, -5.5f}, {-1, -5.5f}},
                        {},
                        {3, 5},
                        {{-2, -5.5f}, {-3, 0}, {3, 2}, {3, 5}}},
                       One(C::Yellow, {3, -5.5f}, {-3, 5})},
                      {{{-1, 3}, {3, 0.6f}}, {{1.5f, -3}, {3, 0.6f}}},
                      {{{3.5f, -1}, {0.8f, 0.8f}}},
                      {{{{-3.5f, 1}, {3.5f, 1}}}},
                      {{0, 4.5f}}});
    return levels;
}

// Builds one entry per colour. For "Dog" and "_Round", red gives Rush_CharDog_Red_Round,
// Rush_HouseDog_Red_Home and Rush_HouseLitDog_Red_Home; the shape goes into the character's name
// only.
CharacterGroup Theme(const std::string& word, const std::string& shape, const std::string& fx,
                     float heightAdd) {
    CharacterGroup group;
    group.fxEnd = fx;
    group.heightAdd = heightAdd;
    const std::pair<C, const char*> colours[] = {
        {C::Red, "Red"}, {C::Blue, "Blue"}, {C::Green, "Green"}, {C::Yellow, "Yellow"}};
    // Matched to the colours above by position through i, so both lists must keep the same order
    // and length.
    const engine::Color lines[] = {
        {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.55f, 1.0f, 1}, {0.3f, 0.85f, 0.4f, 1}, {1.0f, 0.85f, 0.2f, 1}};
    int i = 0;
    for (const auto& [colour, name] : colours) {
        std::string suffix = word;
        suffix.append("_").append(name);
        group.characters.push_back({colour, "Rush_Char" + suffix + shape, "Rush_House" + suffix + "_Home",
                                    "Rush_HouseLit" + suffix + "_Home", lines[i++]});
    }
    return group;
}

}  // namespace

// The local static is built once, on first use, and the reference stays valid for the rest of the
// run.
const std::vector<RushHomeLevel>& RushHomeLevels() {
    static const std::vector<RushHomeLevel> levels = BuildLevels();
    return levels;
}

// The order here sets the group index: 0 is Dog, 1 is Cat and 2 is Frog. Moving a theme changes
// what a given index selects.
const std::vector<CharacterGroup>& RushHomeThemes() {
    static const std::vector<CharacterGroup> themes = {Theme("Dog", "_Round", "Rush_FxHeart_Heart", 1.0f),
                                                       Theme("Cat", "_Star", "Rush_FxStar_Star", 1.1f),
                                                       Theme("Frog", "_Heart", "Rush_FxStar_Star", 0.9f)};
    return themes;
}

}  // namespace Minigames::TobiRK::RushHome
