#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/blindbag/DataBlindBag.h"
#include "hub/data/BlindBagTable.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace TobiRK::Minigame::BlindBag;

class BlindBagDrawTest : public testsupport::EngineTest {
protected:
    static DataBlindBag Table(std::vector<int> limits) {
        DataBlindBag d;
        d.itemGets = {
            {TypeReward::STAR, 50, "C1", "", TypeRare::COMMON},
            {TypeReward::FRAME, 30, "F", "", TypeRare::RARE},
            {TypeReward::AVATAR, 10, "E1", "", TypeRare::EPIC},
            {TypeReward::CHICKEN_SKIN, 5, "E2", "", TypeRare::EPIC},
            {TypeReward::DOREMI_MODE_KARA, 5, "L", "", TypeRare::LEGEND},
        };
        d.limitOpen = std::move(limits);
        return d;
    }
    void FirstBagDone() { E().prefs().SetInt("FirstBlindBox", 1); }
    static int Count(TypeRare rare) { return DataBlindBag::GetNumGet(rare); }
};

TEST_F(BlindBagDrawTest, TheFirstBagGivesTheFirstFrameRowWhateverIsDue) {
    DataBlindBag d = Table({1000, 1000, 1000, 1});
    const ItemGet* row = d.GetRandomItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameItem, "F");
    EXPECT_EQ(Count(TypeRare::LEGEND), 0);  // the counters are left alone
}

TEST_F(BlindBagDrawTest, ARarityComesByItsLimitAndAHigherOneFirst) {
    FirstBagDone();
    DataBlindBag d = Table({1000, 1000, 30, 1000});
    d.itemGets[2].percent = d.itemGets[3].percent = d.itemGets[4].percent = 0;  // EPIC only by the guarantee
    for (int bag = 1; bag < 30; ++bag) ASSERT_NE(d.GetRandomItem()->typeRare, TypeRare::EPIC) << bag;
    int commonBefore = Count(TypeRare::COMMON), rareBefore = Count(TypeRare::RARE);
    EXPECT_EQ(d.GetRandomItem()->typeRare, TypeRare::EPIC);  // the 30th bag
    EXPECT_EQ(Count(TypeRare::EPIC), 0);
    EXPECT_EQ(Count(TypeRare::COMMON), commonBefore + 1);
    EXPECT_EQ(Count(TypeRare::RARE), rareBefore + 1);

    // LEGEND and EPIC due together: LEGEND now, EPIC on the next bag.
    DataBlindBag::SetNumGet(TypeRare::EPIC, 40);
    DataBlindBag::SetNumGet(TypeRare::LEGEND, 40);
    d.limitOpen = {1000, 1000, 30, 30};
    EXPECT_EQ(d.GetRandomItem()->typeRare, TypeRare::LEGEND);
    EXPECT_EQ(d.GetRandomItem()->typeRare, TypeRare::EPIC);
}

TEST_F(BlindBagDrawTest, GuardsOfTheTable) {
    FirstBagDone();
    // A due rarity without rows, or without a limit, goes on to the next rarity.
    DataBlindBag d = Table({1000, 1});
    d.itemGets.erase(d.itemGets.begin() + 1);  // no RARE row
    DataBlindBag::SetNumGet(TypeRare::RARE, 5);
    const ItemGet* row = d.GetRandomItem();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->typeRare, TypeRare::RARE);
    EXPECT_TRUE(log_.Contains("RARE is due but the table has no row"));
    // A draw on a boundary belongs to the earlier row (all weights 0: every total is the boundary).
    DataBlindBag zero = Table({});
    for (auto& r : zero.itemGets) r.percent = 0;
    EXPECT_EQ(zero.GetRandomItem()->nameItem, "C1");
    // An empty table gives nothing.
    DataBlindBag empty;
    EXPECT_EQ(empty.GetRandomItem(), nullptr);
}

TEST_F(BlindBagDrawTest, TheWeightedDrawFollowsThePercentsOfTheAuthoredTable) {
    FirstBagDone();
    DataBlindBag d = HubTables::BlindBag();
    d.limitOpen = {1000000000, 1000000000, 1000000000, 1000000000};
    engine::Random random(20261227u);
    std::map<const ItemGet*, int> hits;
    const int draws = 100000;
    {
        // Every draw saves the rarity counters; one write for the whole sample keeps the run short.
        engine::PreferenceStore::Transaction batch(E().prefs());
        for (int i = 0; i < draws; ++i) hits[d.GetRandomItem(random)]++;
        ASSERT_TRUE(batch.Commit());
    }
    float sum = 0;
    for (const auto& row : d.itemGets) sum += row.percent;
    for (const auto& row : d.itemGets) {
        double expected = 100.0 * row.percent / sum;
        double seen = 100.0 * hits[&row] / draws;
        EXPECT_NEAR(seen, expected, 0.5) << row.nameItem << " " << row.nameUnder;
    }
}

TEST_F(BlindBagDrawTest, TheAuthoredTableHasEveryKindAndEveryRarity) {
    const DataBlindBag& d = HubTables::BlindBag();
    std::map<TypeReward, int> kinds;
    std::map<TypeRare, int> rarities;
    for (const auto& row : d.itemGets) kinds[row.typeReward]++, rarities[row.typeRare]++;
    EXPECT_EQ(static_cast<int>(kinds.size()), kTypeRewardCount);
    EXPECT_EQ(static_cast<int>(rarities.size()), kTypeRareCount);
    EXPECT_EQ(static_cast<int>(d.limitOpen.size()), kTypeRareCount);
}

}  // namespace
