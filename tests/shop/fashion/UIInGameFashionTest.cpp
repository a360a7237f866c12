/*
 * Checks the live panel with its counters, comment feed and heart decorations, and also the pet
 * tabs, unlock popup and touch effects, which borrow the same fixture. The fixture builds the
 * panel switched off and gives it labels, a feed and a comment factory; tests then show it or call
 * its update methods directly. Random steps are checked against ranges, and timed behaviour by
 * passing time in fixed amounts.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/Comment.h"
#include "shop/fashion/UIInGameFashion.h"
#include "tests/shop/fashion/FashionFixture.h"

using namespace Pelican;

namespace {

class LivePanelTest : public fashiontest::FashionTest {
protected:
    // The root is switched off before the panel component is added, so the labels and feed are in
    // place before Show brings the panel up.
    void SetUp() override {
        FashionTest::SetUp();
        engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene, "Canvas");
        engine::SceneObject* root = engine::UiFactory::AddPanel(canvas, "UIInGameFashion");
        root->SetActive(false);
        panel = root->AddComponent<UIInGameFashion>();
        panel->txtNumOfView = engine::UiFactory::AddLabel(root, "Views", engine::UiPlacement::Stretch(), "");
        panel->txtNumOfReact =
            engine::UiFactory::AddLabel(root, "Reacts", engine::UiPlacement::Stretch(), "");
        panel->commentContent = engine::UiFactory::AddPanel(root, "Feed");
        // The prefab is a function here: it makes one Comment under the parent that the panel
        // passes in.
        panel->commentPrefab = [](engine::SceneObject* parent) {
            return parent->CreateChild("Comment")->AddComponent<Comment>();
        };
    }
    UIInGameFashion* panel = nullptr;
};

TEST_F(LivePanelTest, ShowingStartsTheCountersFromThePopularity) {
    panel->Show(true, false);
    EXPECT_EQ(panel->txtNumOfView->text(), "100");
    EXPECT_EQ(panel->txtNumOfReact->text(), "55");
    // At popularity 1 a view step is in [-5, 49] and a reaction step in [-5, 24].
    for (int i = 0; i < 200; ++i) {
        // Reading both values before the updates makes each difference a single step. A step can
        // be negative, so the counters may fall as well as rise.
        float view = panel->CurrentView(), react = panel->CurrentReact();
        panel->UpdateView();
        panel->UpdateReact();
        EXPECT_GE(panel->CurrentView() - view, -5.0f);
        EXPECT_LE(panel->CurrentView() - view, 49.0f);
        EXPECT_GE(panel->CurrentReact() - react, -5.0f);
        EXPECT_LE(panel->CurrentReact() - react, 24.0f);
    }
}

TEST_F(LivePanelTest, TheFeedKeepsFiveNewestCommentsAndTheTimersRunTheActions) {
    panel->Show(true, false);
    for (int i = 0; i < 240; ++i) {
        // The elapsed time is an argument, so 240 calls of 1 s take the panel's timers through
        // four minutes.
        panel->UpdateLive(1.0f);
        RunFrames(1);
    }
    EXPECT_EQ(panel->Storage().size(), 5u);
    EXPECT_NE(panel->txtNumOfView->text(), "100");
    EXPECT_TRUE(log_.Contains("Failed to get avatar"));  // no avatars given
}

}  // namespace

#include "shop/fashion/TabPetManager.h"

namespace {

TEST_F(LivePanelTest, PetTabsAreMadeOnePerKindAndOneIsSelected) {
    auto* tabsManager = scene->CreateObject("TabPetManager")->AddComponent<Pelican::TabPetManager>();
    // Two calls in a row must leave two tabs, not four.
    tabsManager->AutoSetup();
    tabsManager->AutoSetup();  // rebuilding replaces the old tabs
    ASSERT_EQ(tabsManager->tabs.size(), 2u);
    EXPECT_EQ(tabsManager->tabs[0]->gameObject()->name(), "Tab_(cat)");
    EXPECT_EQ(tabsManager->tabs[1]->gameObject()->name(), "Tab_(dog)");
    tabsManager->ChangeTabContent(Pelican::TypeSkinPet::dog);
    EXPECT_FALSE(tabsManager->tabs[0]->IsSelected());
    EXPECT_TRUE(tabsManager->tabs[1]->IsSelected());
}

}  // namespace

#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/lor/ScreenTouchLOR.h"

namespace {

TEST_F(LivePanelTest, ClaimingTheUnlockPopupRunsTheCallbackOnceAndCloses) {
    // The popup sits beside the panel, not under it, because the panel's own root is still off in
    // this test.
    engine::SceneObject* root =
        engine::UiFactory::AddPanel(panel->gameObject()->parentObject(), "UIUnlockItem");
    auto* popup = root->AddComponent<Pelican::UIUnlockItem>();
    popup->Show(true, false);
    int claimed = 0;
    popup->Setup(nullptr, engine::Color::white(), [&] { ++claimed; });
    popup->HandleClickClaim();
    popup->HandleClickClaim();
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(LivePanelTest, EachTouchEffectGoesBackToThePoolAfterItsOwnLifeTime) {
    // The registered name is what fxPrefab refers to, and also the key for asking the pool how
    // many spare effects it holds.
    E().templates().Register("test/TouchFx", [](engine::Engine& e, engine::Transform* parent) {
        return e.CreateObject("Fx", parent);
    });
    auto* touch = scene->CreateObject("ScreenTouch")->AddComponent<Pelican::LeftOrRight::ScreenTouchLOR>();
    touch->fxLifeTime = 0.5f;
    touch->fxPrefab = "test/TouchFx";
    engine::Ref<engine::SceneObject> first(touch->SpawnFx({10, 10, 0}));
    // With a life of 0.5 s the first effect ends at 0.5 s and the second, started at 0.3 s, at 0.8
    // s. The checks at 0.6 s and 0.9 s therefore find one, then both, switched off.
    RunSeconds(0.3);
    engine::Ref<engine::SceneObject> second(touch->SpawnFx({20, 20, 0}));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->transform()->parent(), touch->transform());
    RunSeconds(0.3);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount("test/TouchFx"), 2);
    // The next touch takes a pooled effect at the new place.
    engine::SceneObject* third = touch->SpawnFx({30, 30, 0});
    // Either effect may come back, so the test does not depend on the pool's order. Taking one
    // lowers the spare count from 2 to 1.
    EXPECT_TRUE(third == first.get() || third == second.get());
    EXPECT_TRUE(third->activeSelf());
    EXPECT_FLOAT_EQ(third->transform()->position().x, 30.0f);
    EXPECT_EQ(SimplePool::GetStackCount("test/TouchFx"), 1);
}

// The heart decorations run at the show's time scale.
TEST_F(LivePanelTest, TheHeartsFollowTheTimeScale) {
    panel->heartIconAnimator = panel->gameObject()->AddComponent<engine::Animator>();
    panel->particleHeartDirectional =
        panel->gameObject()->CreateChild("Hearts")->AddComponent<engine::ParticleSystem>();
    panel->ChangeTimeScale(0.5f);
    EXPECT_FLOAT_EQ(panel->heartIconAnimator->speed, 0.5f);
    EXPECT_FLOAT_EQ(panel->particleHeartDirectional->simulationSpeed, 0.5f);
    // The new scale replaces the old one instead of multiplying it: 0.5 followed by 2 gives 2, not
    // 1.
    panel->ChangeTimeScale(2.0f);
    EXPECT_FLOAT_EQ(panel->heartIconAnimator->speed, 2.0f);
    EXPECT_FLOAT_EQ(panel->particleHeartDirectional->simulationSpeed, 2.0f);
}

}  // namespace
