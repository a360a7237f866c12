/*
 * These tests run the two looping displays of the title scene and the event holder in a bare
 * engine scene. The loopers are built by hand on fresh objects, then frames or seconds are run and
 * what the sprite renderer or text shows is compared. Sample times sit shortly after an expected
 * switch, so frame rounding does not decide the result. The holder test loads a second scene to
 * prove that one instance and its settings carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;

class TitleLoopersTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Titles", [](engine::Scene&) {});
    }
    // A title on a fresh sprite renderer; the routine starts with the next frame.
    he::TitleSwapImage* Title(std::vector<std::string> pictures) {
        engine::SceneObject* o = E().CreateObject("Title");
        auto* title = o->AddComponent<he::TitleSwapImage>();
        title->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        title->_images = std::move(pictures);
        return title;
    }
    // A renderer without a sprite reads as an empty name, which is how the empty list is checked.
    std::string Shown(he::TitleSwapImage* title) {
        const auto& sprite = title->_spriteRenderer->sprite;
        return sprite ? sprite->name : "";
    }
};

TEST_F(TitleLoopersTest, ATitleCyclesItsPicturesEveryOnePointTwoSecondsAndAnEmptyListShowsNothing) {
    he::TitleSwapImage* title = Title({"Title_A", "Title_B", "Title_C"});
    he::TitleSwapImage* single = Title({"Title_Only"});
    he::TitleSwapImage* empty = Title({});
    RunFrames(1);
    EXPECT_EQ(Shown(title), "Title_A");
    EXPECT_EQ(Shown(empty), "");
    // Switches fall 1.2 seconds apart: the samples at about 1.1, 1.3, 2.5 and 3.7 seconds see A,
    // B, C and A again.
    RunSeconds(1.1);
    EXPECT_EQ(Shown(title), "Title_A");
    RunSeconds(0.2);
    EXPECT_EQ(Shown(title), "Title_B");
    RunSeconds(1.2);
    EXPECT_EQ(Shown(title), "Title_C");
    RunSeconds(1.2);
    EXPECT_EQ(Shown(title), "Title_A") << "back to the first after the last";

    // A one-picture title keeps putting its picture back.
    EXPECT_EQ(Shown(single), "Title_Only");
    single->_spriteRenderer->sprite = nullptr;
    // Slightly longer than one 1.2 second period, so at least one swap falls inside it and
    // restores the cleared sprite.
    RunSeconds(1.25);
    EXPECT_EQ(Shown(single), "Title_Only");
    EXPECT_EQ(Shown(empty), "");
}

TEST_F(TitleLoopersTest, ALineLooperAdvancesOnceASecondAndALongFrameMovesItOneLine) {
    engine::SceneObject* o = E().CreateObject("Lines");
    auto* looper = o->AddComponent<he::StringLoopDisplayer>();
    looper->txtDisplay = o->AddComponent<engine::Text>();
    looper->arrString = {"ONE", "TWO", "THREE"};
    RunFrames(1);
    EXPECT_EQ(looper->txtDisplay->text(), "ONE");
    RunSeconds(1.0);
    EXPECT_EQ(looper->txtDisplay->text(), "TWO");
    // The cap is raised above 3.5 so that the long frame is not cut short. Catching up three whole
    // seconds would lead from TWO round to TWO again, so THREE proves a single step, and the zero
    // timer shows that the surplus is dropped.
    E().time().maximumDeltaTime = 4.0f;
    E().RunFrames(1, 3.5);  // one long frame
    E().time().maximumDeltaTime = 1.0f / 3.0f;
    EXPECT_EQ(looper->txtDisplay->text(), "THREE");
    EXPECT_FLOAT_EQ(looper->currentTimer, 0.0f);
    RunSeconds(1.05);
    EXPECT_EQ(looper->txtDisplay->text(), "ONE");
}

TEST_F(TitleLoopersTest, TheEventHolderStartsInNormalVoicePlayAndKeepsWhatIsSetAcrossSceneLoads) {
    he::QuilloBrain* brain = he::QuilloBrain::Ensure(E());
    ASSERT_EQ(he::QuilloBrain::Instance(), brain);
    EXPECT_FALSE(brain->IsPlayingLiveOpsChicken());
    EXPECT_EQ(brain->TypeControl, he::SC_TypeLevel::VOICE);
    brain->SetTypeControl(he::SC_TypeLevel::TAP);
    brain->TogglePlayingLiveOpsChicken(true);
    LoadScene("Platformer", [](engine::Scene&) {});
    RunFrames(1);
    ASSERT_EQ(he::QuilloBrain::Ensure(E()), brain) << "the holder outlives the scene and is not made twice";
    EXPECT_TRUE(brain->IsPlayingLiveOpsChicken());
    EXPECT_EQ(brain->TypeControl, he::SC_TypeLevel::TAP);
}

}  // namespace
