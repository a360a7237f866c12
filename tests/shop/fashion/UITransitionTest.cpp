/*
 * Runs a curtain animation on engine time and checks when its callbacks fire. SetUp builds one
 * object that holds a skeleton, the animation manager and the transition, and the tests step the
 * clock to just before and just after each expected moment. The curtain drives the animation
 * manager, so both tests rest on the clip lengths set there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/lor/SkeletonAnimManager.h"
#include "shop/fashion/lor/UITransition.h"
#include "tests/shop/fashion/FashionFixture.h"

namespace {

using Pelican::LeftOrRight::SkeletonAnimManager;
using Pelican::LeftOrRight::UITransition;

class UITransitionTest : public fashiontest::FashionTest {
protected:
    void SetUp() override {
        FashionTest::SetUp();
        engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene, "Canvas");
        engine::SceneObject* root = engine::UiFactory::AddPanel(canvas, "UITransition");
        auto curtainData = std::make_shared<engine::SkeletonData>("curtain");
        curtainData->AddBone("root");
        // The two lengths differ so that a wait of 0.8 / 2 = 0.4 s can be told from one of 0.5 / 2
        // = 0.25 s.
        curtainData->AddAnimation("close", 0.8f);
        curtainData->AddAnimation("open", 0.5f);
        auto* graphic = root->AddComponent<engine::SkeletonGraphic>();
        graphic->skeletonDataAsset = curtainData;
        anim = root->AddComponent<SkeletonAnimManager>();
        anim->skeletonGraphic = graphic;
        anim->animations = {"close", "open"};
        curtain = root->AddComponent<UITransition>();
        curtain->curtainAnim = anim;
        // Starts hidden, so PlayCurtainInOut has to activate the object itself.
        root->SetActive(false);
        RunFrames(1);
    }
    SkeletonAnimManager* anim = nullptr;
    UITransition* curtain = nullptr;
};

// Closed in 0.8 s / 2, held 0.3 s, the action, opened again: each step waits the first animation's length
// over the time scale, whichever animation it played.
TEST_F(UITransitionTest, TheCurtainRunsItsActionWhileClosedAndOpensAgain) {
    int ran = 0;
    double ranAt = -1;
    const double start = E().time().time;
    curtain->PlayCurtainInOut([&] {
        ++ran;
        ranAt = E().time().time - start;
    });
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(anim->AnimationState()->GetCurrent(0)->animationName(), "close");
    RunSeconds(0.65);
    EXPECT_EQ(ran, 0);
    RunSeconds(0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_NEAR(ranAt, 0.7, 0.02);
    EXPECT_EQ(anim->AnimationState()->GetCurrent(0)->animationName(), "open");
    // Opening ends at 0.7 + 0.4 = 1.1 s; with the open clip's own 0.25 s it would be over by 0.95
    // s.
    RunSeconds(0.3);  // 1.05 s after the start: still opening
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(curtain->IsShow());
    EXPECT_EQ(ran, 1);
}

TEST_F(UITransitionTest, AnUnknownAnimationWarnsButItsRoutineStillCallsBack) {
    // PlayAnimation is called directly here, so the test activates what SetUp left hidden.
    anim->gameObject()->SetActive(true);
    int called = 0;
    anim->PlayAnimation(5, [&] { ++called; });
    EXPECT_TRUE(log_.Contains("Failed to play animation: index 5 is out of range"));
    RunSeconds(0.35);
    EXPECT_EQ(called, 0);
    RunSeconds(0.1);
    EXPECT_EQ(called, 1);
    int chained = 0;
    // Two steps of 0.4 s each: at 0.75 s the second clip is playing, at 0.85 s the callback has
    // run once.
    anim->PlaySequenceAnim({0, 1}, [&] { ++chained; });
    RunSeconds(0.75);
    EXPECT_EQ(chained, 0);
    EXPECT_EQ(anim->AnimationState()->GetCurrent(0)->animationName(), "open");
    RunSeconds(0.1);
    EXPECT_EQ(chained, 1);
}

}  // namespace
