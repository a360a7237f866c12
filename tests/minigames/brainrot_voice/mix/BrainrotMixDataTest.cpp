/*
 * Checks the mix game's rarity table, its preference keys and its authored recipes without
 * starting the app or a scene. The recipe test follows ids from one list into the next: first
 * items into iconList, their results into iconBrainrot, and fusion results into
 * iconFusionBrainrot.
 */
#include <gtest/gtest.h>

#include <set>

#include "minigames/brainrot_voice/mix/BrainrotMixData.h"
#include "minigames/brainrot_voice/mix/PlayerData.h"

namespace mix = TobiRK::Minigame::BrainrotMix;

namespace {

// The cases 0 and 6 sit just outside the two ends of the range, and both must fall back to NORMAL
// in black.
TEST(BrainrotMixDataTest, RarityLabelsAndColoursWithNormalOutsideOneToFive) {
    struct Case {
        int stars;
        const char* label;
        engine::Color colour;
    };
    const Case cases[] = {{1, "COMMON", {0.3f, 1.0f, 0.3f, 1}},
                          {2, "RARE", {0.3f, 0.6f, 1.0f, 1}},
                          {3, "EPIC", {1.0f, 0.24f, 0.82f, 1}},
                          {4, "LEGENDADY", {1.0f, 0.9f, 0.2f, 1}},
                          {5, "G.O.A.T", {1.0f, 0.2f, 0.2f, 1}},
                          {0, "NORMAL", {0, 0, 0, 1}},
                          {6, "NORMAL", {0, 0, 0, 1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(mix::RareText(c.stars), c.label) << c.stars;
        engine::Color got = mix::RareColor(c.stars);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.stars;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.stars;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.stars;
    }
}

// The plus keeps pairs apart: 3 and 12 give "3+12", while 31 and 2 would give "31+2". Saved
// unlocks are found by these exact strings, so a changed letter would lose them.
TEST(BrainrotMixDataTest, KeysJoinTheFirstAndSecondItemsWithAPlus) {
    EXPECT_EQ(mix::PlayerData::SecondKey(3, 12), "MIX_NORMAL_SENCOND_3+12");
    EXPECT_EQ(mix::PlayerData::Fusion2Key(0, 4), "MIX_FUSION_SENCOND_0+4");
    EXPECT_EQ(mix::PlayerData::UnlockBrainrotKey(25), "MIX_UNLOCK_BRAINROT_25");
    EXPECT_EQ(mix::PlayerData::UnlockFusionKey(2), "MIX_UNLOCK_BRAINROT_FUSION_2");
}

// The authored data holds together: every id names a picture, and every rarity is one to five.
TEST(BrainrotMixDataTest, EveryRecipeNamesPicturesThatExist) {
    const mix::BrainrotMixData& d = mix::MixData();
    EXPECT_GE(d.mergeDataList.size(), 8u);
    EXPECT_FALSE(d.mergeData2List.empty());
    bool tutorial = false;
    std::set<int> rarities;
    for (const auto& r : d.mergeDataList) {
        // Item 25 must stay a first item, because the tutorial merge begins with it.
        tutorial = tutorial || r.baseId == 25;
        ASSERT_LT(r.baseId, static_cast<int>(d.iconList.size()));
        // Partners and results are parallel lists, so a recipe needs as many of one as of the
        // other.
        ASSERT_EQ(r.mergeableIds.size(), r.resultIds.size());
        for (int id : r.resultIds) ASSERT_LT(id, static_cast<int>(d.iconBrainrot.size()));
    }
    for (const auto& r : d.mergeData2List) {
        // A fusion starts from a brainrot made by the first kind of recipe, so its baseId indexes
        // iconBrainrot, not iconList.
        ASSERT_LT(r.baseId, static_cast<int>(d.iconBrainrot.size()));
        for (int id : r.resultIds) ASSERT_LT(id, static_cast<int>(d.iconFusionBrainrot.size()));
    }
    for (const auto& i : d.iconBrainrot) rarities.insert(static_cast<int>(i.levelMerge));
    for (const auto& i : d.iconFusionBrainrot) rarities.insert(static_cast<int>(i.levelMerge));
    EXPECT_TRUE(tutorial);
    // Comparing whole sets checks two things: no picture has a rarity outside one to five, and
    // each of the five occurs at least once across both lists.
    EXPECT_EQ(rarities, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
