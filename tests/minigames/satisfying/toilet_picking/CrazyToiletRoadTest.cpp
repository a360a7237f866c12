#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/kits/ScreenAds.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/toilet_picking/CrazyToilet.h"
#include "minigames/satisfying/toilet_picking/CrazyToiletManager.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PeeTrajectory.h"
#include "minigames/satisfying/toilet_picking/UiChooseSkin.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

namespace ct = Quillo::Minigame::CrazyToilet;
using ct::CrazyToiletManager;
using ct::TypeCrazyToilet;

// The aiming toy from its hub tile, with taps on the screen through the pointer. A rewarded video pays out
// only when the test says so.
class CrazyToiletRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    CrazyToiletManager* M() { return CrazyToiletManager::Instance; }
    ct::PeeTrajectory* Stream() { return M()->peeTrajectory.get(); }
    ct::SkinChanger* Skins() { return M()->crazyToilet->skinChanger.get(); }
    engine::UiDriver Driver() { return engine::UiDriver(E()); }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = Driver().Find("CrazyToiletCanvas/" + path, false);
        return o && o->activeInHierarchy();
    }
    std::string Meter() { return M()->crazyToilet->txtProgress()->text; }
    void Open() {
        ClickTile(CrazyToiletManager::kWord, CrazyToiletManager::kTitle);
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(Shown("Screens/UiChooseSkin"));
    }
    void Tap() {
        Driver().ClickAt({540, 800});
        RunFrames(1);
    }
    // A player who taps whenever the stream has sunk below the middle of the window, until the level ends
    // or the countdown has run for `until` seconds.
    void KeepOnTarget(float until) {
        while (!M()->IsEndgame() && M()->levelTimer->ElapsedTime() < until) {
            if (Stream()->CurrentForce() < 6.8f) Tap();
            RunSeconds(0.1);
        }
    }
    void RunUntilEnd() {
        for (int i = 0; i < 7200 && !M()->IsEndgame(); ++i) RunFrames(1);
    }
};

TEST_F(CrazyToiletRoadTest, ABoughtLookIsFilledByTapsToAWinThenTheDefaultLookRunsOutOfTimeAfterARestart) {
    StartApp();
    Open();
    ExpectOneEvent("corvid_level_start", 1);
    EXPECT_FALSE(Shown("UiIngame"));
    // Taps while the chooser is open move nothing.
    float before = Stream()->CurrentForce();
    Driver().ClickAt({540, 1700});
    RunFrames(2);
    EXPECT_EQ(Stream()->CurrentForce(), before);

    // A video that does not pay leaves the chooser open and the look unchanged.
    videosPay = false;
    ASSERT_TRUE(Driver().Click("CrazyToiletCanvas/Screens/UiChooseSkin/Item1"));
    RunFrames(2);
    EXPECT_TRUE(Shown("Screens/UiChooseSkin"));
    EXPECT_EQ(Skins()->CurrentType(), TypeCrazyToilet::DEFAULT);
    videosPay = true;
    TypeCrazyToilet bought = M()->uiChooseSkin->arrItems[1]->typeCrazyToilet;
    EXPECT_NE(bought, TypeCrazyToilet::DEFAULT);
    ASSERT_TRUE(Driver().Click("CrazyToiletCanvas/Screens/UiChooseSkin/Item1"));
    RunSeconds(0.6);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_choose_toilet", "video_choose_toilet"}));
    EXPECT_FALSE(Shown("Screens/UiChooseSkin"));
    EXPECT_EQ(Skins()->CurrentType(), bought);
    EXPECT_TRUE(Skins()->arrToilet[static_cast<size_t>(bought)]->activeSelf());
    EXPECT_FALSE(Skins()->arrToilet[0]->activeSelf());
    EXPECT_TRUE(Shown("UiTut"));
    EXPECT_EQ(M()->uiIngame->txtTimer->text(), "00:59");

    // Three taps bring the stream into the toilet; held there the meter fills in about 40 s.
    for (int i = 0; i < 3; ++i) Tap();
    EXPECT_TRUE(Stream()->IsOnToilet());
    float onTarget = M()->levelTimer->ElapsedTime();
    KeepOnTarget(onTarget + 39.5f);
    EXPECT_FALSE(M()->IsEndgame());
    EXPECT_GT(M()->CurrentProgress(), 97.0f);
    KeepOnTarget(onTarget + 41.0f);
    ASSERT_TRUE(M()->IsEndgame());
    EXPECT_EQ(Meter(), "100.00%");
    EXPECT_FALSE(Shown("UiTut"));
    EXPECT_FALSE(Shown("UiIngame/TimerHolder"));
    // Taps after the end do nothing; the win screen comes 2 s after the meter filled.
    float ended = Stream()->CurrentForce();
    Tap();
    EXPECT_LE(Stream()->CurrentForce(), ended);
    RunSeconds(1.8);
    EXPECT_FALSE(Shown("Screens/UIGameWin"));
    EXPECT_TRUE(Events("corvid_level_win").empty());
    RunSeconds(0.4);
    EXPECT_TRUE(Shown("Screens/UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    RunSeconds(1.0);
    Driver().Click("CrazyToiletCanvas/Screens/UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    // Nothing is kept: after a restart the chooser offers again and closing it plays the default look.
    RestartApp();
    StartApp();
    Open();
    ASSERT_TRUE(Driver().Click("CrazyToiletCanvas/Screens/UiChooseSkin/BtnClose"));
    RunSeconds(0.6);
    EXPECT_EQ(Skins()->CurrentType(), TypeCrazyToilet::DEFAULT);
    EXPECT_TRUE(Skins()->arrToilet[0]->activeSelf());
    // Off target the meter falls back, never below 0.
    for (int i = 0; i < 3; ++i) Tap();
    RunSeconds(0.5);
    Stream()->SetCurrentForce(12.0f);
    RunSeconds(1.0);
    EXPECT_EQ(Meter(), "0.00%");
    RunSeconds(59.5 - M()->levelTimer->ElapsedTime());
    EXPECT_FALSE(M()->IsEndgame());
    EXPECT_EQ(M()->uiIngame->txtTimer->text(), "00:00");
    RunUntilEnd();
    ASSERT_TRUE(M()->IsEndgame());
    EXPECT_LT(M()->CurrentProgress(), 100.0f);
    RunSeconds(1.8);
    EXPECT_FALSE(Shown("Screens/UILoseNormal"));
    RunSeconds(0.4);
    EXPECT_TRUE(Shown("Screens/UILoseNormal"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 1);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_start").size(), 2u);
    RunSeconds(1.0);
    Driver().Click("CrazyToiletCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
}

TEST_F(CrazyToiletRoadTest, TheWindowIsInclusiveTheForceDecaysOnlyWhenAskedAndAFillInTheLastFrameWinsOnce) {
    StartApp();
    Open();
    // The back button declines the chooser like its close button: play starts with the default look.
    engine::Input::Current()->InjectKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown("Screens/UiChooseSkin"));
    EXPECT_TRUE(M()->levelTimer->IsCounting());
    EXPECT_EQ(Skins()->CurrentType(), TypeCrazyToilet::DEFAULT);
    ct::PeeTrajectory* s = Stream();
    struct Case {
        float force;
        bool on;
    };
    for (Case c : {Case{5.99f, false}, Case{s->acceptForceUnder, true}, Case{7.0f, true},
                   Case{s->acceptForceAbove, true}, Case{8.01f, false}}) {
        s->SetCurrentForce(c.force);
        EXPECT_EQ(s->IsOnToilet(), c.on) << c.force;
    }
    // The force never passes its maximum, and a stronger stream spaces its dots closer in time.
    float slow = s->TimeStep();
    s->SetCurrentForce(s->maxForce - 0.5f);
    s->IncreaseRangeOnTap();
    s->IncreaseRangeOnTap();
    EXPECT_EQ(s->CurrentForce(), s->maxForce);
    EXPECT_FLOAT_EQ(s->TimeStep(), s->minTimeStep);
    EXPECT_LT(s->TimeStep(), slow);
    // Without decay the player can park the stream inside the window.
    s->isDecrease = false;
    s->SetCurrentForce(7.0f);
    RunSeconds(3.0);
    EXPECT_EQ(s->CurrentForce(), 7.0f);
    EXPECT_NEAR(M()->CurrentProgress(), 7.5f, 0.2f);
    // The meter reaching 100 in the countdown's last frame is a win, reported once, with no loss.
    M()->SetCurrentProgress(99.99f);
    M()->levelTimer->StartCounting(0.001f);
    RunFrames(1);
    ASSERT_TRUE(M()->IsEndgame());
    EXPECT_EQ(Meter(), "100.00%");
    RunSeconds(2.5);
    EXPECT_TRUE(Shown("Screens/UIGameWin"));
    EXPECT_FALSE(Shown("Screens/UILoseNormal"));
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
}

TEST_F(CrazyToiletRoadTest, TheStreamsDotsLieOnItsThrowArcAndFlowAlongIt) {
    StartApp();
    Open();
    ct::PeeTrajectory* s = Stream();
    s->isDecrease = false;
    s->SetCurrentForce(10.0f);
    s->direction = {3.0f, 4.0f};  // normalised before use
    // A flow faster than one time step a frame wraps the offset to 0 every frame: dot i sits at i steps.
    s->stepMultiplier = 1000.0f;
    RunFrames(1);
    const auto& dots = s->Dots();
    ASSERT_EQ(dots.size(), static_cast<size_t>(s->lineSegmentCount));
    engine::Vector3 start = s->startPoint->transform()->position();
    engine::Vector2 g2 = engine::Physics2D::Get().gravity();
    float g = std::sqrt(g2.x * g2.x + g2.y * g2.y);
    ASSERT_GT(g, 0.0f);
    for (size_t i : {size_t{0}, size_t{1}, size_t{19}}) {
        SCOPED_TRACE(i);
        float t = s->TimeStep() * static_cast<float>(i);
        engine::Vector3 p = dots[i]->transform()->position();
        EXPECT_NEAR(p.x, start.x + 0.6f * 10.0f * t, 1e-3f);
        EXPECT_NEAR(p.y, start.y + 0.8f * 10.0f * t - 0.5f * g * t * t, 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_NEAR(dots[i]->transform()->localScale().x, s->peeScale - s->distanceScaleStep * i, 1e-5f);
        EXPECT_EQ(dots[i]->transform()->localScale().x, dots[i]->transform()->localScale().z);
    }
    // With the flow set never to wrap, the offset keeps growing and the first dot leaves the start.
    s->ToggleInfinite(true);
    RunFrames(1);
    EXPECT_GT(dots[0]->transform()->position().x, start.x + 1.0f);
    // Hiding the stream hides its dot holder.
    s->ToggleTrajectory(false);
    EXPECT_FALSE(dots[0]->activeInHierarchy());
}

}  // namespace
