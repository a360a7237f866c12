/*
 * Builds the level lists and the picture menu from fixed formulas, so the same level always gets
 * the same grid, deal and picture seed. Build takes each level's size from GridOf and its deal
 * from Scramble, and Chapters then derives the menu colours from the finished levels' picture
 * seeds.
 */
#include "minigames/jigsaw_prediction/jigsaw/JigsawLevels.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "minigames/jigsaw_prediction/jigsaw/JigsawArt.h"

namespace Minigame::Tessarine {

namespace {

// A scrambled deal of a level: a seeded shuffle with no card on its own slot.
std::vector<int> Scramble(int count, int seed) {
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    uint32_t state = static_cast<uint32_t>(seed) * 2246822519u + 374761393u;
    auto next = [&state](int bound) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        // The low 8 bits are dropped because they repeat soonest in a generator of this kind.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    };
    // Swaps keep the order a permutation, as Deal requires. A shuffle leaves no card at home
    // roughly 37% of the time, so a few tries usually do; after 100 the last order is returned as
    // it is.
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (int i = count - 1; i > 0; --i)
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(next(i + 1))]);
        bool fixed = false;
        for (int i = 0; i < count; ++i) fixed = fixed || order[static_cast<size_t>(i)] == i;
        if (!fixed) break;
    }
    return order;
}

// Grid sizes by level: 3 x 3 first, then a little larger every few levels up to 6 x 6.
std::pair<int, int> GridOf(int level) {
    if (level <= 5) return {3, 3};
    if (level <= 10) return level % 2 == 0 ? std::pair{4, 3} : std::pair{3, 4};
    if (level <= 18) return {4, 4};
    if (level <= 25) return level % 2 == 0 ? std::pair{5, 4} : std::pair{4, 5};
    if (level <= 35) return {5, 5};
    if (level <= 45) return level % 2 == 0 ? std::pair{6, 5} : std::pair{5, 6};
    return {6, 6};
}

std::vector<GridConfig> Build(int count, int seedBase) {
    std::vector<GridConfig> out;
    for (int level = 1; level <= count; ++level) {
        GridConfig c;
        auto [cols, rows] = GridOf(level);
        c.cols = cols;
        c.rows = rows;
        // True for levels 10, 15, 20 and so on; level 5 is left out.
        c.hardLevel = level >= 10 && level % 5 == 0;
        c.pictureSeed = seedBase + level;
        c.indexPieceInit = Scramble(cols * rows, seedBase + level * 7);
        out.push_back(std::move(c));
    }
    return out;
}

engine::SpriteRef ColourSprite(const std::string& name, engine::Color color) {
    auto s = std::make_shared<engine::Sprite>(name, engine::Vector2{160, 200});
    s->color = color;
    return s;
}

}  // namespace

std::vector<GridConfig> JigsawLevels::Normal() {
    return Build(55, 0);
}

std::vector<GridConfig> JigsawLevels::Princess() {
    return Build(30, 1000);
}

// Card 1 starts in slot 2 and card 2 in slot 1, so a single swap solves this 3 x 3 deal.
std::vector<int> JigsawLevels::TutorialOrder() {
    return {0, 2, 1, 3, 4, 5, 6, 7, 8};
}

CollectionImageJig JigsawLevels::Chapters(const std::vector<GridConfig>& levels, bool princess) {
    CollectionImageJig data;
    for (size_t i = 0; i < levels.size(); ++i) {
        std::string name = "Tessarine_Menu_";
        name.append(std::to_string(i + 1));
        data.sprites.push_back(ColourSprite(name, JigsawArt::KeyColor(levels[i].pictureSeed)));
    }
    const char* names[] = {"Meadow", "Harbour", "Orchard"};
    const char* princessNames[] = {"Castle", "Ballroom"};
    // Rounds up, so a part-filled chapter counts: 55 levels give 79 / 25 = 3 and 30 give 54 / 25 =
    // 2. No levels give 0, and the loop that reads levels.size() - 1 is not entered.
    size_t chapters = (levels.size() + 24) / 25;
    for (size_t c = 0; c < chapters; ++c) {
        std::string name = princess ? princessNames[c % 2] : names[c % 3];
        std::string sprite = "Tessarine_Chapter_";
        sprite.append(std::to_string(c)).append(princess ? "_Princess" : "");
        data.backgroundSprite.push_back(ColourSprite(
            sprite, JigsawArt::KeyColor(levels[std::min(levels.size() - 1, c * 25)].pictureSeed)));
        data.nameBackground.push_back(name);
    }
    return data;
}

}  // namespace Minigame::Tessarine
