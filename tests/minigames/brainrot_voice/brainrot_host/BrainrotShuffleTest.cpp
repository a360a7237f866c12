/*
 * Checks the list shuffle against a second generator with the same seed, then by counting the
 * orders it produces, and checks lookup by name in the two character tables. The shuffle takes its
 * generator as an argument, which is what makes its draws repeatable here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotShuffle.h"

namespace {

TEST(BrainrotShuffleTest, EachPlaceFromTheFirstTakesAnItemDrawnFromItselfToTheEnd) {
    std::vector<int> none;
    std::vector<int> one{7};
    engine::Random random(3);
    BrainrotShuffle::ShuffleList(none, random);
    BrainrotShuffle::ShuffleList(one, random);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    // The first draw, over the whole list, picks the first item; the second, over the rest, the second.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::vector<std::string> list{"a", "b", "c", "d", "e"};
        // Both generators start from one seed and so give the same draws, which lets the test
        // replay the shuffle step by step.
        engine::Random shuffled(seed), twin(seed);
        BrainrotShuffle::ShuffleList(list, shuffled);
        std::vector<std::string> rest{"a", "b", "c", "d", "e"};
        // The upper bound is exclusive, so 5 covers the indexes 0 to 4.
        int first = twin.Range(0, 5);
        EXPECT_EQ(list[0], rest[static_cast<size_t>(first)]) << seed;
        // Repeats the swap on the copy. If the first draw is 3, the copy becomes d, b, c, a, e,
        // and the second draw picks from b, c, a, e.
        std::swap(rest[0], rest[static_cast<size_t>(first)]);
        EXPECT_EQ(list[1], rest[static_cast<size_t>(twin.Range(1, 5))]) << seed;
        // Sorting shows that no item was lost or doubled on the way.
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    }

    // Every order of three is about equally likely.
    engine::Random many(11);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3};
        BrainrotShuffle::ShuffleList(list, many);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, times] : orders) {
        // 6000 runs over six orders average 1000 each with a deviation of about 29, so 150 either
        // way is a wide margin.
        EXPECT_GT(times, 850);
        EXPECT_LT(times, 1150);
    }
}

TEST(BrainrotShuffleTest, ALookupByNameTakesTheFirstExactMatchAndMissesOtherwise) {
    BrainRotData plain;
    plain.characters = {
        {"Zap", "zap_a", "song_a"}, {"Zap", "zap_b", "song_b"}, {"Bonk", "bonk", "bonk_song"}};
    ASSERT_NE(plain.Find("Zap"), nullptr);
    EXPECT_EQ(plain.Find("Zap")->characterImage, "zap_a");
    EXPECT_EQ(plain.Find("zap"), nullptr);
    EXPECT_EQ(plain.Find(""), nullptr);
    BrainRotCharacterData tiered;
    // Two rows share a name and differ in level and background, so the result shows which row was
    // taken.
    tiered.characters.push_back({"Zap", BrainRotCharacterData::BrainRotLevel::Level2, "z1", "s1", "bg1"});
    tiered.characters.push_back({"Zap", BrainRotCharacterData::BrainRotLevel::Level4, "z2", "s2", "bg2"});
    ASSERT_NE(tiered.Find("Zap"), nullptr);
    EXPECT_EQ(tiered.Find("Zap")->BG, "bg1");
    EXPECT_EQ(static_cast<int>(tiered.Find("Zap")->level), 2);
}

}  // namespace
