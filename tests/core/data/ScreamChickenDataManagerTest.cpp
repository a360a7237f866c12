/*
 * Checks the stored state of the chicken and bridge minigames, which is reached through static
 * functions with no object to set up. Every value has a key of its own, built from a prefix and
 * the name of the skin, instrument or item. The tests therefore compare raw keys with getters, and
 * cover where the two readings differ.
 */
#include <gtest/gtest.h>

#include "core/data/ScreamChickenDataManager.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quillo::Minigame::HoriEndless::ScreamChickenDataManager;
using Quillo::Minigame::HoriEndless::TypeSkin;
using Quillo::Minigame::HoriEndless::TypeSpecialItem;
using Quillo::Minigame::StickBridge::TypeInstrument;
using Data = ScreamChickenDataManager;

class ScreamChickenDataManagerTest : public testsupport::EngineTest {};

TEST_F(ScreamChickenDataManagerTest, UnlockEquipAndStockLiveUnderTheirOwnKeysAndSurviveARestart) {
    EXPECT_EQ(Data::GetEquipSkin(), TypeSkin::ORIGINAL) << "never set reads ORIGINAL";
    // Wearing and owning are separate: ORIGINAL is worn by default although its unlock has not
    // been stored.
    EXPECT_FALSE(Data::GetSkinUnlocked(TypeSkin::ORIGINAL));

    Data::SetEquipSkin(TypeSkin::DINO);
    Data::SetSkinUnlocked(TypeSkin::CAT, false);
    EXPECT_EQ(Data::GetEquipSkin(), TypeSkin::DINO) << "an unlock without equip keeps the worn skin";
    // The second argument asks for the skin to be equipped as well, so DUCK replaces DINO.
    Data::SetSkinUnlocked(TypeSkin::DUCK, true);
    EXPECT_EQ(Data::GetEquipSkin(), TypeSkin::DUCK);

    Data::IncreaseSpecialItemAmount(TypeSpecialItem::PUMPKIN);
    Data::IncreaseSpecialItemAmount(TypeSpecialItem::PUMPKIN);
    Data::SetSpecialItemAmount(TypeSpecialItem::WINTER, -3);  // stored without clamping

    RestartEngine();
    EXPECT_EQ(E().prefs().GetInt("DATA_SKIN_UNLOCK_CAT", 0), 1);
    // The worn skin is stored by number, and DUCK is 2. Renumbering the enum would change what
    // existing saves wear.
    EXPECT_EQ(E().prefs().GetInt("DATA_CURRENT_SKIN_EQUIPPED_", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("DATA_SPECIAL_ITEM_AMOUNT_PUMPKIN", 0), 2);
    EXPECT_EQ(Data::GetSpecialItemAmount(TypeSpecialItem::WINTER), -3);
    EXPECT_EQ(Data::GetSpecialItemAmount(TypeSpecialItem::LIVE_OPS), 0);
    EXPECT_TRUE(Data::GetSkinUnlocked(TypeSkin::DUCK));
    EXPECT_FALSE(Data::GetSkinUnlocked(TypeSkin::ROOSTER));
}

TEST_F(ScreamChickenDataManagerTest, UnlockReadsAnyNonZeroWhileFlagsReadOnlyOne) {
    // The same 2 is planted under three keys: the unlock accepts it as true, while the two
    // free-offer flags compare with 1 and answer false.
    E().prefs().SetInt("DATA_SKIN_UNLOCK_OWL", 2);
    E().prefs().SetInt("DATA_IS_FREE_SHOWED_OWL", 2);
    E().prefs().SetInt("DATA_IS_FREE_TRIED_OWL", 2);
    EXPECT_TRUE(Data::GetSkinUnlocked(TypeSkin::OWL));
    EXPECT_FALSE(Data::IsFreeShowed(TypeSkin::OWL));
    EXPECT_FALSE(Data::IsFreeTried(TypeSkin::OWL));

    // DUCK and GUITAR share the number 2 but not a key.
    Data::SetFreeShowed(TypeSkin::DUCK);
    EXPECT_TRUE(Data::IsFreeShowed(TypeSkin::DUCK));
    // The enum type of the argument picks the overload and with it the key prefix, so equal
    // numbers do not collide.
    EXPECT_FALSE(Data::IsFreeShowed(TypeInstrument::GUITAR));
    Data::SetFreeTried(TypeInstrument::GUITAR);
    EXPECT_EQ(E().prefs().GetInt("DATA_INSTRUMENT_IS_FREE_TRIED_GUITAR", 0), 1);
    EXPECT_FALSE(Data::IsFreeTried(TypeSkin::DUCK));
    Data::SetFreeShowed(TypeInstrument::HARP);
    EXPECT_TRUE(Data::IsFreeShowed(TypeInstrument::HARP));

    Data::SetEventScreamChickenSent(TypeSkin::SWAN);
    // The skin name follows the prefix without a separator, and the key has to stay so for the
    // sent mark to be found.
    EXPECT_EQ(E().prefs().GetInt("_SC_SKIN_ANALYTIC_SENTSWAN", 0), 1);
    EXPECT_FALSE(Data::IsOwlAnalyticSent());
    Data::SetOwlAnalyticSent();
    EXPECT_TRUE(Data::IsOwlAnalyticSent());
}

TEST_F(ScreamChickenDataManagerTest, BridgeBestAndEndlessModeAreStoredAsGiven) {
    EXPECT_EQ(Data::GetHighScore(), 0);
    EXPECT_FALSE(Data::GetEndless());
    Data::SetHighScore(7);
    Data::SetHighScore(3);  // the caller decides what beats the best
    Data::SetEndless(true);
    EXPECT_EQ(E().prefs().GetInt("STICK_BRIDGES_ENDLESS_HIGHSCORE", 0), 3);
    EXPECT_TRUE(Data::GetEndless());
    Data::SetEndless(false);
    // The fallback is 1, so reading 0 proves that switching the mode off was written.
    EXPECT_EQ(E().prefs().GetInt("STICK_BRIDGES_IN_ENDLESS_MODE", 1), 0);
}

}  // namespace
