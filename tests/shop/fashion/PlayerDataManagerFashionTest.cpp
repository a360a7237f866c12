/*
 * Checks how the fashion player data is laid out in the preference store. Values are set through
 * the data object and read back both through its getters and as raw keys, so a changed key name or
 * stored form, which would orphan saved values, fails here. Fashion slots use a female or male key
 * prefix chosen by the current gender, while shop kinds, video counters and core skins have no
 * gender in their keys.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/shop/fashion/FashionFixture.h"

using namespace Pelican;

namespace {

class FashionDataTest : public fashiontest::FashionTest {
protected:
    engine::PreferenceStore& P() { return E().prefs(); }
};

TEST_F(FashionDataTest, FreshInstallIsFemaleAndReadingAnEquipKeyOwnsTheDefault) {
    EXPECT_EQ(data->GetGender(), Gender::Female);
    EXPECT_FALSE(P().HasKey("FemaleFashionMagic_TypeUnlocktop0"));
    // Reading has a side effect: with nothing equipped it returns 0 and marks item 0 as unlocked,
    // yet it writes no equip key. The unlock key is therefore checked as absent before this call.
    EXPECT_EQ(data->GetIdEquipSkin(TypeSkinFashion::top), 0);
    EXPECT_EQ(P().GetInt("FemaleFashionMagic_TypeUnlocktop0", 0), 1);
    EXPECT_FALSE(P().HasKey("FemaleFashionMagic_EquipSkintop"));

    data->SetIdEquipSkin(TypeSkinFashion::top, 4);
    EXPECT_EQ(P().GetInt("FemaleFashionMagic_EquipSkintop", -9), 4);
    EXPECT_EQ(data->GetIdEquipSkin(TypeSkinFashion::top), 4);
}

TEST_F(FashionDataTest, GenderIsStoredInvertedAndSwitchesTheKeyPrefix) {
    data->SetGender(Gender::Male);
    // Male is stored as 1 and female as 0; the fallback -1 tells a missing key from either.
    EXPECT_EQ(P().GetInt("FashionMagic_Gender", -1), 1);
    EXPECT_EQ(data->GetGender(), Gender::Male);
    data->SetIdEquipSkin(TypeSkinFashion::hair_back, 3);
    data->SetUnlockSkin(TypeSkinFashion::hair_back, 3);
    EXPECT_EQ(P().GetInt("MaleFashionMagic_EquipSkinhair_back", 0), 3);
    EXPECT_EQ(P().GetInt("MaleFashionMagic_TypeUnlockhair_back3", 0), 1);
    EXPECT_FALSE(data->GetUnlockSkin(Gender::Female, TypeSkinFashion::hair_back, 3));
    data->SetGender(Gender::Female);
    EXPECT_EQ(P().GetInt("FashionMagic_Gender", -1), 0);
}

TEST_F(FashionDataTest, ColoursAreWrittenWithThreeDecimalsAndReadBackEqual) {
    // Colours are stored as text with three decimals. These channels come back unchanged, but
    // 0.3333 would return as 0.333.
    data->SetSkinColor(TypeSkinFashion::skin, {1.0f, 0.5f, 0.25f, 1.0f});
    EXPECT_EQ(P().GetString("FemaleFashionMagic_CharacterSkinColorskin"), "RGBA(1.000, 0.500, 0.250, 1.000)");
    EXPECT_EQ(data->GetSkinColor(TypeSkinFashion::skin), (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    // Unset colours read as the default colour; the girl's hair is saved under the female prefix.
    EXPECT_EQ(data->GetSkinColor(TypeSkinFashion::hair_front), data->defaultColor);
    data->SetGender(Gender::Male);
    data->SetHairGirlColor(TypeSkinFashion::hair_back, {0.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(P().GetString("FemaleFashionMagic_CharacterSkinColorhair_back"),
              "RGBA(0.000, 0.500, 1.000, 1.000)");
    EXPECT_FALSE(P().HasKey("MaleFashionMagic_CharacterSkinColorhair_back"));
}

TEST_F(FashionDataTest, ShopKindsVideoCountersAndFreeUses) {
    // As with a fashion slot, the read falls back to item 0 and unlocks it, but under a key
    // without a gender part.
    EXPECT_EQ(data->GetDataEquip("dog"), 0);
    EXPECT_EQ(P().GetInt("FashionMagic_TypeUnlockdog0", 0), 1);
    data->SetVideoWatched("top", 3, 2);
    EXPECT_EQ(P().GetInt("watched_videotop3", 0), 2);
    data->SetGender(Gender::Male);
    EXPECT_EQ(data->GetVideoWatched("top", 3), 2);  // no gender part

    // Setting 1 marks a free use as spent; moving on to level 1 makes both free again.
    data->SetFreeNewOptionLOR(1);
    data->SetFreeItemPetLOR(1);
    EXPECT_FALSE(data->GetFreeNewOptionLOR());
    EXPECT_FALSE(data->GetFreeItemPetLOR());
    data->SetLevelLOR(1);
    EXPECT_TRUE(data->GetFreeNewOptionLOR());
    EXPECT_TRUE(data->GetFreeItemPetLOR());
}

TEST_F(FashionDataTest, CoreSkinKeysAndAvatarGuard) {
    // The core skin shop sees the fashion data through its skin-data interface.
    UI::Shop::IDataSkin& skins = *data;
    // With no hat equipped this reads -1, whereas a fashion slot falls back to 0.
    EXPECT_EQ(skins.GetIdEquipSkin(TypeEquipment::Hat), -1);
    // Unlocking a core skin also equips it, so one call writes two keys.
    skins.SetUnlockSkin(TypeEquipment::Hat, 3);
    EXPECT_EQ(P().GetInt("DataTypeSkinHat3", 0), 1);
    EXPECT_EQ(P().GetInt("DataEquipSkinHat", 0), 3);
    EXPECT_TRUE(data->GetUnlockSkin(TypeEquipment::Hat, 3));
    skins.SetVideoSkinCount(TypeEquipment::Hat, 4, 2);
    EXPECT_EQ(P().GetInt("DataNumberWatchVideoHat4", 0), 2);
    EXPECT_EQ(skins.GetVideoSkinCount(TypeEquipment::Hat, 4), 2);

    // With one avatar, 0 is the only valid index; index 1 equals the count, so it gives null and a
    // log entry.
    data->Avatars = {FashionContent::Icon("avatar", engine::Color::white())};
    EXPECT_NE(data->GetChosenAvatar(), nullptr);
    EXPECT_EQ(data->GetAvatar(1), nullptr);
    EXPECT_TRUE(log_.Contains("Failed to get avatar: index 1 is out of range(0, 1)."));
}

}  // namespace
