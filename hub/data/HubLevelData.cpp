/*
 * Builds the hub's minigame records once, on first use, and shares them by const reference. Titles
 * and icons are stored for each level value in enum order, while the list of tiles to show is a
 * separate, shorter list of level values. The new, hot and lock lists refer to levels by value
 * too, so they do not depend on tile order.
 */
#include "hub/data/HubLevelData.h"

namespace Pelican {

const DataLevel& HubLevelData() {
    static const DataLevel data = [] {
        DataLevel d;
        // Titles are matched to LEVEL_NAME by position alone. Too few entries would leave null
        // pointers at the end, which the string construction in the loop cannot take.
        const char* names[kLevelNameCount] = {
            "Save the Doge",  "Rush Home",     "Do Re Mi",      "Cut Challenge", "Dalgona",
            "Keyboard",       "Merge Animals", "Draw Puzzle",   "Thief Puzzle",  "Pierce Fruit",
            "Mouse Smash",    "Baseball",      "Throwing Ball", "Horse Racing",  "Jumping Mystery",
            "Shooting",       "Onet Puzzle",   "Onet Classic",  "Flappy Dunk",   "Ludo",
            "Tic Tac Toe",    "Knife Hit",     "Speed Tapping", "Make Up",       "Body Make Up",
            "Scream Chicken", "Cut Dress",     "Animal Voice",  "Bubble Tea",    "Brainrot Battle",
            "Wake Up",        "Chicken Road",  "Fashion Magic", "Master Tailor", "Brainrot Mix",
            "Brainrot Merge", "Jigsaw",        "Prediction",    "Perfect Pitch", "Brushing Cat",
            "Satisfying",     "Dog Woof",      "Save the Cat",  "Soccer"};
        for (int i = 0; i < kLevelNameCount; ++i) {
            auto level = static_cast<LEVEL_NAME>(i);
            // Title and icon are added even for the two levels left out of the tile list; skipping
            // them would shift the entries of the levels that follow.
            d.nameGame.emplace_back(names[i]);
            d.spriteItem.push_back(std::string("icon_").append(ToString(level)));
            // Two values have no scene of their own and stay out of the hub list.
            if (level != LEVEL_NAME::LVL_MASTER_TAILOR && level != LEVEL_NAME::LVL_PERFECT_PITCH)
                d.ListLevelChoose.push_back(level);
        }
        d.ListLevelNew = {LEVEL_NAME::LVL_SOCCER_WC, LEVEL_NAME::LVL_BRAINROT_MERGE,
                          LEVEL_NAME::LVL_TESSARINE};
        d.ListLevelHot = {LEVEL_NAME::LVL_TIC_TAC_TOE, LEVEL_NAME::LVL_SCREAM_CHICKEN,
                          LEVEL_NAME::LVL_MERGE_ANIMAL};
        // The level each lock names is the shown level whose reward unlocks the minigame (HubTables).
        d.ListLevelLock = {{LEVEL_NAME::LVL_LUDO, 2, 5}, {LEVEL_NAME::LVL_KNIFE_HIT, 1, 3}};
        // Holds 1 to 50, both included.
        for (int i = 1; i <= 50; ++i) d.indexLevel.push_back(i);
        return d;
    }();
    return data;
}

}  // namespace Pelican
