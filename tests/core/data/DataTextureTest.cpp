/*
 * Checks that a sprite set answers each icon request by list position, or with no sprite when the
 * position has no entry. The first test fills a set by hand and compares sprites by name. The
 * second takes the set held by the store of the master scene, then calls a level loader through
 * its interface and checks that neither the saved level record nor the number of loaded scenes
 * changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/DataTexture.h"
#include "core/data/PelicanDataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/PelicanLevelLoader.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::DataTexture;

engine::SpriteRef Sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name);
}

// A null sprite reads as "none", so hits and misses fit in one table and a failure prints a name.
std::string Name(const engine::SpriteRef& s) {
    return s ? s->name : "none";
}

TEST(DataTextureTest, IconGettersAnswerTheirEntryOrNone) {
    DataTexture d;
    d.ListIconHats = {Sprite("hat0"), Sprite("hat1")};
    d.ListIconSkins = {Sprite("skin0")};
    d.ListIconPets = {Sprite("pet0"), Sprite("pet1"), Sprite("pet2")};
    // Skills take one position more than hats do: -1 answers the first entry, skill0, while -2 and
    // 2 answer none.
    d.ListIconSkills = {Sprite("skill0"), Sprite("skill1")};
    d.ListSprBgItemShops = {Sprite("bg"), Sprite("bg_selected")};
    // The order is the reverse of the backgrounds: true reads entry 0 here, but entry 1 there.
    d.ListIconSprKey = {Sprite("key"), Sprite("key_empty")};
    struct Case {
        engine::SpriteRef got;
        const char* expected;
    } cases[] = {
        {d.GetIconHat(1), "hat1"},
        {d.GetIconHat(2), "none"},
        {d.GetIconHat(-1), "none"},
        {d.GetIconSkin(0), "skin0"},
        {d.GetIconSkin(1), "none"},
        {d.GetIconPet(2), "pet2"},
        {d.GetIconSkill(-1), "skill0"},
        {d.GetIconSkill(1), "skill1"},
        {d.GetIconSkill(2), "none"},
        {d.GetIconSkill(-2), "none"},
        {d.GetBackgroundIcon(true), "bg_selected"},
        {d.GetBackgroundIcon(false), "bg"},
        {d.GetIconKey(true), "key"},
        {d.GetIconKey(false), "key_empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(Name(c.got), c.expected);
    EXPECT_EQ(Name(DataTexture().GetIconKey(true)), "none");  // an empty set answers none
}

class LevelLoaderTest : public testsupport::MasterSceneTest {};

TEST_F(LevelLoaderTest, TheStoreHoldsTheSpriteSetAndTheFrameworkLoaderLeavesTheRecordAlone) {
    LoadMaster();
    ASSERT_NE(Store()->dataTexture, nullptr);
    EXPECT_NE(Store()->dataTexture->GetIconHat(0), nullptr);
    EXPECT_NE(Store()->dataTextureSkin, nullptr);

    Pelican::PelicanDataLevel* record = GM()->DataLevel();
    ASSERT_NE(record, nullptr);
    // Raising the level writes the record, so the comparison below has a real text to hold against
    // and not a missing key.
    record->IncreaseLevel();
    std::string saved = E().prefs().GetString("DataLevel");
    int scenes = E().scenes().sceneCount();
    Pelican::PelicanLevelLoader loader;
    Pelican::ILevelLoader& asInterface = loader;
    asInterface.LoadLevel(*record);
    // A few frames pass first, so that a scene load merely queued by the call would show in the
    // count.
    RunFrames(3);
    EXPECT_EQ(E().prefs().GetString("DataLevel"), saved);
    EXPECT_EQ(record->DisplayLevel(), 2);
    EXPECT_EQ(E().scenes().sceneCount(), scenes);
}

}  // namespace
