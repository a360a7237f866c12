/*
 * Holds the hand-written tables of the knife game: the stage list and the two skin lists. Stage
 * packs its positional arguments into a LevelData, and Slots turns short index lists into
 * full-length flag vectors, so a stage fits on one row.
 */
#include "minigames/board_arcade/knifehit/KnifeHitSceneBuilder.h"

namespace KnifeHit::SamoLD {

namespace {

using MiniGame::HorseRacing::SoundEffect;

// The list {2, 6} sets flags 2 and 6 and leaves the rest false. The numbers are not checked, so
// they must lie between 0 and kSlots - 1.
std::vector<bool> Slots(std::initializer_list<int> set) {
    std::vector<bool> slots(KnifeHitSceneBuilder::kSlots, false);
    for (int i : set) slots[static_cast<size_t>(i)] = true;
    return slots;
}

LevelData Stage(bool clockwise, float speed, bool reverse, float delay, float change, int knives,
                std::initializer_list<int> preAttached, std::initializer_list<int> apples) {
    LevelData d;
    d.rotateClockwise = clockwise;
    d.initialSpinSpeed = speed;
    d.isSpinChanging = reverse;
    d.spinChangeStartDelay = delay;
    d.spinChangeDuration = change;
    d.victoryKnifeCount = knives;
    d.preAttachedKnifeSlots = Slots(preAttached);
    d.appleSlots = Slots(apples);
    return d;
}

}  // namespace

// Within a row the knife list and the apple list share no slot: the last-but-one row puts knives
// in 1, 3, 5 and 7 and apples in 0 and 4. Keep it so when adding rows.
std::vector<LevelData> KnifeHitSceneBuilder::Stages() {
    return {
        // A steady turn (one turn in 2.4 s) and one apple.
        Stage(true, 150.0f, false, 0.0f, 0.0f, 6, {}, {2}),
        // The other way round (one turn in 2 s), two knives already in.
        Stage(false, 180.0f, false, 0.0f, 0.0f, 7, {2, 6}, {4}),
        // Stops now and then.
        Stage(true, 200.0f, false, 1.5f, 0.5f, 8, {1, 5}, {3, 7}),
        // Turns back and forth.
        Stage(false, 160.0f, true, 2.0f, 0.6f, 8, {0, 3, 6}, {1}),
        // The boss board: fast, turning back and forth, crowded.
        Stage(true, 240.0f, true, 1.2f, 0.4f, 9, {1, 3, 5, 7}, {0, 4}),
        Stage(true, 190.0f, false, 0.0f, 0.0f, 8, {2, 5}, {0}),
    };
}

// A row's position is the index that SkinSelector stores in GameManager, so moving rows changes
// which skin an index means.
BoardSkinData KnifeHitSceneBuilder::BoardSkins() {
    BoardSkinData data;
    data.boardSkins = {
        {"KnifeBoard_Round_Wood", 0, SoundEffect::WoodContac, SoundEffect::WoodBreak, ParticleType::WoodHit},
        {"KnifeBoard_Round_Cake", 10, SoundEffect::CakeImpact, SoundEffect::CakeBreak, ParticleType::Hit},
        {"KnifeBoard_Round_Diamond", 30, SoundEffect::DiamondImpact, SoundEffect::DiamondBreak,
         ParticleType::MetalSpark},
        {"KnifeBoard_Round_Cap", -1, SoundEffect::BottleCapImpact, SoundEffect::BottleCapBreak,
         ParticleType::MetalSpark},
    };
    return data;
}

// Knife rows give just an icon and a threshold; the sound and particle fields are left to their
// defaults.
BoardSkinData KnifeHitSceneBuilder::KnifeSkins() {
    BoardSkinData data;
    data.boardSkins = {
        {"Knife_Steel", 0},    {"Knife_Gold", 5},    {"Knife_Ruby", 15},
        {"Knife_Emerald", 40}, {"Knife_Shadow", -1},
    };
    return data;
}

}  // namespace KnifeHit::SamoLD
