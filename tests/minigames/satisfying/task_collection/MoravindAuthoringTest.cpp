/*
 * Builds small object trees by hand and runs the level-select and sprite helpers over them,
 * checking the lists they fill and the objects they switch off. Each test hangs its components
 * under one root in the scene loaded by SetUp and calls the helpers directly, with no frames run
 * in between. Order matters: the find calls fill the lists that AutoConfigure trims, and
 * GetRenderer gathers the renderers that Replace then works through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/satisfying/task_collection/OrganizeItemSlot.h"
#include "minigames/satisfying/task_collection/UiSelectLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace mv = Quillo::Moravind;

// The authoring tools of the collection's scenes, run over small object trees.
class MoravindAuthoringTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = LoadScene("Authoring", [](engine::Scene&) {});
        // A fatal failure here makes GoogleTest skip the test body, so Root can use the scene
        // without a null check.
        ASSERT_NE(scene, nullptr);
    }
    engine::SceneObject* Root(const std::string& name) { return scene->CreateObject(name); }
    engine::Scene* scene = nullptr;
};

TEST_F(MoravindAuthoringTest, ThePagedSelectKeepsThePagesCellsAndIndicatorsTheLevelsNeed) {
    engine::SceneObject* root = Root("UiSelectLevel");
    auto* select = root->AddComponent<mv::UiSelectLevel>();
    // Three pages of four cells; the second page starts with an advertisement slot.
    for (int p = 0; p < 3; ++p) {
        // Pages and indicators are created in turn, so page p is child 2p of the root and its
        // indicator child 2p + 1; the GetChild indices below depend on this.
        engine::SceneObject* page = root->CreateChild("Page" + std::to_string(p));
        page->AddComponent<mv::Page>();
        for (int c = 0; c < 4; ++c)
            page->CreateChild("Cell" + std::to_string(c))->AddComponent<mv::ItemSelectLevel>()->isNativeAd =
                p == 1 && c == 0;
        root->CreateChild("Indicator" + std::to_string(p))->AddComponent<mv::PageIndicator>();
    }
    root->transform()->GetChild(4)->gameObject()->SetActive(false);  // found while inactive too

    select->AutoFindItem();
    select->AutoFindPagesAndCount();
    select->AutoFindIndicators();
    EXPECT_EQ(select->arrItems.size(), 12u);
    ASSERT_EQ(select->arrPages.size(), 3u);
    // Cell 0 of this page is the advertisement, which leaves three level cells; over all pages
    // that makes 4 + 3 + 4 = 11.
    EXPECT_EQ(select->arrPages[1]->numberOfLevelItem, 3);
    EXPECT_EQ(select->arrPages[1]->numberOfAdItem, 1);
    EXPECT_EQ(select->arrPageIndicators.size(), 3u);

    mv::D_LevelInfo levels;
    levels.arrAllLevels.resize(12);  // more than the eleven level cells
    select->dataLevel = &levels;
    select->AutoConfigure();
    EXPECT_TRUE(log_.Contains("Not enough item to display all levels"));
    EXPECT_EQ(select->arrItems.size(), 12u);

    // Four levels fill the first page and two remain for the second, whose advertisement cell
    // takes none: cells 1 and 2 stay on, cell 3 goes off.
    levels.arrAllLevels.resize(6);
    select->AutoConfigure();
    ASSERT_EQ(select->arrPages.size(), 2u);
    EXPECT_EQ(select->arrPageIndicators.size(), 2u);
    // The first page's four cells, then the advertisement slot and two cells of the second.
    EXPECT_EQ(select->arrItems.size(), 7u);
    engine::Transform* t = root->transform();  // children: page, indicator, page, indicator, ...
    EXPECT_FALSE(t->GetChild(4)->gameObject()->activeSelf());  // the third page
    EXPECT_FALSE(t->GetChild(5)->gameObject()->activeSelf());  // and its indicator
    EXPECT_TRUE(t->GetChild(2)->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(t->GetChild(2)->GetChild(3)->gameObject()->activeSelf());
}

TEST_F(MoravindAuthoringTest, SpriteToolsCollectTheChildRenderersAndReplaceSpritesByName) {
    engine::SceneObject* root = Root("Shelf");
    for (const char* name : {"book", "cup", "vase"})
        root->CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    root->transform()->GetChild(2)->gameObject()->SetActive(false);

    auto* group = root->AddComponent<mv::SpriteRendererAlphaGroup>();
    group->GetRenderers();
    EXPECT_EQ(group->spriteRenderers.size(), 3u);
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(group->spriteRenderers[1]->color.a, 0.5f);

    auto* replacer = root->AddComponent<mv::ReplaceSpriteByName>();
    replacer->GetRenderer();
    ASSERT_EQ(replacer->renderers.size(), 3u);
    // The sprites are listed in a different order from the children, so the checks below show that
    // the replaced list follows child order: book, then vase.
    replacer->sprites = {std::make_shared<engine::Sprite>("vase"), std::make_shared<engine::Sprite>("book")};
    replacer->Replace();
    ASSERT_EQ(replacer->replaced.size(), 2u);
    // No sprite was set on these renderers, so the match is on the object's name; matched ones
    // leave this list, and the cup stays because no sprite bears its name.
    ASSERT_EQ(replacer->renderers.size(), 1u);
    EXPECT_EQ(replacer->renderers[0]->gameObject()->name(), "cup");
    EXPECT_EQ(replacer->replaced[0]->sprite->name, "book");
    EXPECT_EQ(replacer->replaced[1]->sprite->name, "vase");
}

}  // namespace
