#include <gtest/gtest.h>

#include <memory>

#include "shop/fashion/DataSkinSO.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Pelican;

engine::SpriteRef Icon(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class SkinDataAuthoringTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clothes.datasMale[TypeSkinFashion::hat] = {{Icon("m_hat0"), 0}, {Icon("m_hat1"), 1}};
        clothes.dataFemale[TypeSkinFashion::top] = {{Icon("f_top0"), 0}, {Icon("f_top1"), 1}};
        clothes.dataFemale[TypeSkinFashion::hat] = {{Icon("f_hat0"), 0}};
    }
    DataClothes clothes;
};

// The outfit authoring tools: an entry takes its icon from the catalogue by id, or its slot, id and
// gender from the catalogue by icon, and says so when it has no catalogue.
TEST_F(SkinDataAuthoringTest, AnEntryTakesItsIconByIdAndItsIdByIcon) {
    SkinData entry;
    entry.type = TypeSkinFashion::top;
    entry.id = 1;
    entry.LoadIconFromDataClothes();
    entry.SynchronizeData();
    EXPECT_TRUE(log_.Contains("Failed to load icon: _dataClothes is null"));
    EXPECT_TRUE(log_.Contains("Failed to load data: _dataClothes is null"));
    EXPECT_EQ(entry.icon, nullptr);

    entry.Setup(&clothes, Gender::Female);
    EXPECT_EQ(entry._dataClothes, &clothes);
    entry.LoadIconFromDataClothes();
    EXPECT_EQ(entry.icon, clothes.dataFemale[TypeSkinFashion::top][1].icon);

    // By icon: a male hat, whatever the entry said before.
    entry.icon = clothes.datasMale[TypeSkinFashion::hat][1].icon;
    entry.SynchronizeData();
    EXPECT_EQ(entry.type, TypeSkinFashion::hat);
    EXPECT_EQ(entry.id, 1);
    EXPECT_EQ(entry.gender, Gender::Male);
    // An icon the catalogue lacks changes nothing.
    entry.icon = Icon("elsewhere");
    entry.SynchronizeData();
    EXPECT_EQ(entry.type, TypeSkinFashion::hat);
    EXPECT_EQ(entry.gender, Gender::Male);

    entry.id = -1;
    entry.LoadIconFromDataClothes();
    EXPECT_TRUE(log_.Contains("There will be no associated visual preset for the ID -1."));
    EXPECT_EQ(entry.icon, nullptr);
}

}  // namespace
