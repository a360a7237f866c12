/*
 * Checks the mission timer, the mission counter and the time bar by running virtual time past
 * their limits and counting calls of their lose and done actions. The fixture loads the master
 * scene first, because the challenge case sets its mode on the game manager, and then builds a
 * canvas with a label and a 20 s timer that stays idle until a test calls Init.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/MissionTimeBar.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameLose.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class MissionsTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        // The canvas goes into the scene loaded last, which is the highest index.
        canvas_ = engine::UiFactory::CreateCanvas(*E().scenes().GetSceneAt(E().scenes().sceneCount() - 1),
                                                  "Game", 5);
        text_ =
            engine::UiFactory::AddLabel(canvas_, "Time", engine::UiPlacement::Center({0, 0}, {200, 80}), "");
        timer_ = canvas_->AddComponent<MissionTime>();
        timer_->txtTime = text_;
        timer_->numTime = 20.0f;
    }
    engine::SceneObject* canvas_ = nullptr;
    engine::Text* text_ = nullptr;
    MissionTime* timer_ = nullptr;
};

TEST_F(MissionsTest, TimeTexts) {
    // Fractions are cut, not rounded: 75.9 counts as 75 s, which is 1 minute and 15.
    EXPECT_EQ(MissionTime::TimeText(75.9f, false), "01:15");
    EXPECT_EQ(MissionTime::TimeText(9.2f, false), "00:09");
    EXPECT_EQ(MissionTime::TimeText(9.2f, true), "9");
}

TEST_F(MissionsTest, ChallengeTimeOutWarnsThenLosesAndOpensTheLoseScreen) {
    GM()->typeLevelPlay = TypeLevelPlay::CHALLENGE;
    UIGameLose* lose = BuildUIGameLose(canvas_);
    timer_->uIGameLose = lose;
    int lost = 0;
    timer_->ActionLoseGame = [&] { ++lost; };
    timer_->Init();
    // 6.1 s of the 20 are left here. The next 0.2 s brings it to 5.9, where the text shows 5 and
    // turns red.
    RunSeconds(13.9);
    EXPECT_EQ(text_->text(), "00:06");
    RunSeconds(0.2);
    EXPECT_EQ(text_->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text_->text(), "00:05");
    RunSeconds(6.0);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(lose->gameObject()->activeSelf());
    // The lose action comes at zero, but the screen opens about a second later, hence the closed
    // check before this wait.
    RunSeconds(1.05);
    EXPECT_TRUE(lose->gameObject()->activeSelf());
    RunSeconds(2.0);
    EXPECT_EQ(lost, 1);
}

TEST_F(MissionsTest, TimeOutWithoutHandlerIsSafeAndModesAreHonoured) {
    // An unset lose action at zero is a no-op.
    timer_->numTime = 0.5f;
    timer_->Init();
    RunSeconds(1.0);
    EXPECT_TRUE(timer_->isGameLose);

    int lost = 0;
    timer_->ActionLoseGame = [&] { ++lost; };
    timer_->SetOnlyCout();
    timer_->Init();
    RunSeconds(1.0);
    EXPECT_EQ(lost, 0);

    // Stop and resume keep the remaining time and do not re-arm the warning.
    timer_->isOnlyCount = false;
    timer_->numTime = 10.0f;
    timer_->Init();
    RunSeconds(2.0);
    timer_->SetStopTime();
    RunSeconds(3.0);
    EXPECT_NEAR(timer_->GetTimeRemaining(), 8.0f, 0.05f);
    timer_->SetResumeTime();
    // The 3 s stop cost nothing, so 8 s remain and 9 s run out the clock, giving the first counted
    // loss.
    RunSeconds(9.0);
    EXPECT_EQ(lost, 1);
}

TEST_F(MissionsTest, CounterAndTimeBar) {
    auto* count = canvas_->AddComponent<MissionCount>();
    count->numMin = 5;
    count->numMax = 8;
    count->txtMission = text_;
    int done = 0;
    count->ActionMissionDone = [&] { ++done; };
    // The target is drawn at random from 5 to 7, as numMax is excluded; several draws make a wrong
    // bound likely to show.
    for (int i = 0; i < 20; ++i) {
        count->Init(false);
        EXPECT_GE(count->numMission, 5);
        EXPECT_LT(count->numMission, 8);
    }
    // The target is fixed so that the count is known. Calls beyond it run the done action again,
    // so a handler must bear repeats.
    count->numMission = 5;
    for (int i = 0; i < 6; ++i) count->CheckMissionDone();
    EXPECT_EQ(done, 2);  // the fifth and the sixth

    auto* bar = canvas_->AddComponent<MissionTimeBar>();
    bar->fillImage = engine::UiFactory::AddImage(
        canvas_, "Fill", engine::UiPlacement::Center({0, 0}, {10, 10}), engine::Color::white());
    int lost = 0;
    bar->ActionLoseGame = [&] { ++lost; };
    bar->Init();
    bar->StartTimer();
    // The bar's default length is 30 s: half is left at 15 s and nothing at 30.1 s.
    RunSeconds(15.0);
    EXPECT_NEAR(bar->fillImage->fillAmount(), 0.5f, 0.01f);
    RunSeconds(15.1);
    EXPECT_EQ(lost, 1);
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.0f);
    RunSeconds(2.0);
    EXPECT_EQ(lost, 1);
}

}  // namespace
