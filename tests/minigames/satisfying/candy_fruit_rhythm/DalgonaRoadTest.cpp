#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "hub/unlock/PopupUnlockMode.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyPrefab.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaSceneBuilder.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"
#include "minigames/satisfying/candy_fruit_rhythm/NeedleMovement.h"
#include "minigames/satisfying/candy_fruit_rhythm/UILoseChallengeCandy.h"
#include "minigames/satisfying/candy_fruit_rhythm/UiChooseMode.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace dg = Parvand::Game2;

namespace {

class DalgonaRoadTest : public testsupport::MasterSceneTest {
protected:
    // A test may install an advertisement sink that points at its own locals; it goes with the test even
    // when an assertion ends the test early.
    void TearDown() override {
        ScreenAds::ResetSink();
        MasterSceneTest::TearDown();
    }

    dg::DalgonaManager* Game() { return dg::DalgonaManager::Instance; }

    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 s = Game()->needleMovement->mainCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // A stroke through world points by real pointer input, pressed on the first and released after the
    // last (or at the end of the level); the needle follows the pointer's movement, so the stroke starts
    // wherever the needle is.
    void Stroke(const std::vector<engine::Vector3>& worldPath) {
        engine::Input& input = *engine::Input::Current();
        input.InjectMouseDown(0, Screen(worldPath.front()));
        RunFrames(2);
        for (size_t i = 1; i < worldPath.size() && !Game()->isDoneGame; ++i) {
            input.InjectMouseMove(Screen(worldPath[i]));
            RunFrames(2);
        }
        input.InjectMouseUp(0, Screen(worldPath.back()));
        RunFrames(2);
    }

    engine::Vector3 Needle() { return Game()->needleMovement->transform()->position(); }

    const std::vector<int64_t>& Vibrations() {
        return static_cast<engine::device::SimulatedDeviceServices&>(
                   E().System<engine::PlatformServices>().device())
            .Vibrations();
    }
    // Opens the candy from its hub tile and waits on the mode chooser.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DALGONA));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    }

    // n steps of the given length straight away from the candy's centre, from the needle.
    std::vector<engine::Vector3> Outward(int n, float step) {
        engine::Vector3 at = Needle();
        engine::Vector3 c = Game()->changeTheme->candyPrefab->centerPoint->transform()->position();
        float dx = at.x - c.x, dy = at.y - c.y, len = std::hypot(dx, dy);
        std::vector<engine::Vector3> path{at};
        for (int i = 1; i <= n; ++i)
            path.push_back({at.x + dx / len * step * i, at.y + dy / len * step * i, 0});
        return path;
    }
};

TEST_F(DalgonaRoadTest, FromTheHubTileAWonCircleAStrayedTriangleAndATimeOutAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_DALGONA));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_DALGONA");
    ASSERT_NE(Game(), nullptr);
    // The mode chooser comes first; nothing is set up under it.
    ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    EXPECT_EQ(Game()->changeTheme->candyPrefab.get(), nullptr);
    EXPECT_TRUE(Events("corvid_level_start").empty());
    ASSERT_TRUE(driver.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    RunSeconds(1.0);
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode"));
    EXPECT_TRUE(Game()->objTut->activeSelf()) << "the tutorial shows until a first win";
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UIChooseSkinAll"))
        << "level 1 opens the lid at once";

    // Level 1: once around the circle. Its pieces break off as the needle passes their checkpoints.
    dg::CandyPrefab* circle = Game()->changeTheme->candyPrefab.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->gameObject()->name(), "Candy_Circle");
    engine::Vector3 centre = circle->centerPoint->transform()->position();
    std::vector<engine::Vector3> round;
    for (int i = 0; i <= 52; ++i) {
        float a = 2.0f * 3.14159265f * static_cast<float>(i) / 48.0f;
        round.push_back({centre.x + 1.6f * std::cos(a), centre.y + 1.6f * std::sin(a), 0});
    }
    size_t buzzes = Vibrations().size();
    Stroke(round);
    EXPECT_TRUE(Game()->isDoneGame);
    EXPECT_EQ(Game()->drawLine->polyline->color, engine::Color(0, 1, 0, 1));
    // The drag buzzes briefly at each step and each broken piece a little longer.
    std::vector<int64_t> buzzed(Vibrations().begin() + static_cast<std::ptrdiff_t>(buzzes),
                                Vibrations().end());
    EXPECT_GT(std::count(buzzed.begin(), buzzed.end(), 5), 30);
    EXPECT_EQ(std::count(buzzed.begin(), buzzed.end(), 10),
              static_cast<std::ptrdiff_t>(circle->listFragmentOut.size()));
    EXPECT_EQ(Ui()->UIEmoji->LastPicture(), -1);
    RunSeconds(0.3);
    EXPECT_GE(Ui()->UIEmoji->LastPicture(), 0) << "the emoji overlay follows a win";
    RunSeconds(1.3);
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UIGameWin/BtnReplay"))
        << "the win screen waits 1.75 s";
    RunSeconds(0.3);
    ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UIGameWin/BtnReplay"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_EQ(E().prefs().GetInt(dg::DalgonaManager::kLevelKey, 0), 1);
    EXPECT_EQ(E().prefs().GetInt("TutCandySquid", 0), 1);

    // Level 2, the triangle, after the shape chooser is declined. Eleven samples off the track are
    // forgiven once the needle comes back; twelve shatter the candy.
    driver.Click("DalgonaCanvas/Screens/UIGameWin/BtnReplay");
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UIChooseSkinAll/BtnClose"));
    driver.Click("DalgonaCanvas/Screens/UIChooseSkinAll/BtnClose");
    RunSeconds(1.0);
    EXPECT_EQ(Game()->changeTheme->candyPrefab->gameObject()->name(), "Candy_Triangle");
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["params"].value("level", 0), 2) << "the start reports the level, not the shape";

    std::vector<engine::Vector3> away = Outward(11, 0.3f);
    away.push_back(away.front());
    Stroke(away);
    EXPECT_FALSE(Game()->isDoneGame);
    EXPECT_EQ(Game()->drawLine->numOutLose, 0);
    EXPECT_EQ(Game()->drawLine->polyline->color, engine::Color(0, 1, 0, 1));
    Stroke(Outward(12, 0.3f));
    EXPECT_TRUE(Game()->isDoneGame);
    EXPECT_EQ(Game()->drawLine->polyline->color, engine::Color(0, 0, 0, 1));
    RunSeconds(0.9);
    EXPECT_EQ(Vibrations().back(), 70) << "the shattering buzzes longest";
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UILoseNormal/BtnNoThanks"));
    RunSeconds(0.2);
    ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UILoseNormal/BtnNoThanks"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(E().prefs().GetInt(dg::DalgonaManager::kLevelKey, 0), 1);

    driver.Click("DalgonaCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(Quits().empty()) << "a finished level sends no quit";

    // After a restart the second level waits; the countdown running out offers a revive, and declining
    // it loses on time.
    RestartApp();
    StartApp();
    engine::UiDriver after(E());
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_DALGONA));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(after.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    RunSeconds(0.5);
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 2");
    EXPECT_FALSE(Game()->objTut->activeSelf());
    after.Click("DalgonaCanvas/Screens/UIChooseSkinAll/BtnClose");
    RunSeconds(dg::DalgonaSceneBuilder::kMissionSeconds + 1.5);
    ASSERT_TRUE(Game()->uiRevive->IsShow());
    EXPECT_FALSE(Game()->isDoneGame);
    ASSERT_TRUE(ClickObject(after, Game()->uiRevive->btnNoThanks->gameObject()));
    RunSeconds(1.2);
    ASSERT_TRUE(after.IsVisible("DalgonaCanvas/Screens/UILoseNormal/BtnNoThanks"));
    loses = Events("corvid_level_lose");
    ASSERT_FALSE(loses.empty());
    EXPECT_EQ(loses.back()["params"].value("reason", ""), "time_out");
    EXPECT_EQ(loses.back()["params"].value("level", 0), 2);
}

// The challenge mode is locked at first: its button opens the hub's unlock popup, and the third video
// unlocks it and starts the level. A challenge loss offers a video replay, a replay with an
// interstitial and home; the mode holds across its replays and the unlock across a restart.
TEST_F(DalgonaRoadTest, ChallengeUnlocksByVideosAndItsLossOffersAVideoReplayAReplayAndHome) {
    std::vector<std::string> interstitials, rewarded;
    ScreenAds::SetSink(
        {[&](ScreenAds::Kind, const std::string& placement) { interstitials.push_back(placement); },
         [&](std::function<void()> onRewarded, const std::string& placement) {
             rewarded.push_back(placement);
             onRewarded();
             return 1;
         }});
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    EXPECT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnChallenge/ObjLock"));
    ASSERT_TRUE(driver.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnChallenge"));
    RunSeconds(0.5);
    Pelican::PopupUnlockMode* popup = Ui()->PopupUnlockMode.get();
    ASSERT_TRUE(popup->IsShow());
    EXPECT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode"));
    popup->OnVideoRewarded();
    popup->OnVideoRewarded();
    EXPECT_EQ(Game()->changeTheme->candyPrefab.get(), nullptr) << "two videos of three leave it locked";
    popup->OnVideoRewarded();
    RunSeconds(1.5);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode"));
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, dg::UiChooseMode::kModeChallenge);
    ASSERT_NE(Game()->changeTheme->candyPrefab.get(), nullptr);
    EXPECT_FALSE(Game()->drawLine->isStopTouch) << "the lid is open";

    auto shatter = [&] {
        Stroke(Outward(12, 0.3f));
        ASSERT_TRUE(Game()->isDoneGame);
        RunSeconds(1.2);
        EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UILoseNormal"));
        ASSERT_TRUE(driver.IsVisible("DalgonaCanvas/Screens/UILoseChallengeCandy/Panel/BtnKeepGoing"));
    };
    shatter();
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 1);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");

    // Keep going: a video replays the level, in the challenge mode without asking again.
    driver.Click("DalgonaCanvas/Screens/UILoseChallengeCandy/Panel/BtnKeepGoing");
    RunSeconds(2.0);
    EXPECT_EQ(rewarded.back(), "video_skip_lvl_challeng_candy");
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode"));
    EXPECT_EQ(Game()->levelControl->levelText->text(), "LEVEL 1");
    shatter();
    // No thanks: a replay with the lose interstitial.
    driver.Click("DalgonaCanvas/Screens/UILoseChallengeCandy/BtnNoThanks");
    RunSeconds(2.0);
    EXPECT_EQ(interstitials.back(), "it_lose_LVL_DALGONA");
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(driver.IsVisible("DalgonaCanvas/Screens/UiChooseMode"));
    shatter();
    // Home.
    driver.Click("DalgonaCanvas/Screens/UILoseChallengeCandy/BtnMoreSetting");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(interstitials.back(), "it_lose_home_LVL_DALGONA");
    EXPECT_EQ(Events("corvid_level_lose").size(), 3u);

    // After a restart the chooser asks again, with the mode open.
    RestartApp();
    StartApp();
    engine::UiDriver after(E());
    OpenFromTile(after);
    EXPECT_FALSE(after.IsVisible("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnChallenge/ObjLock"));
    ASSERT_TRUE(after.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnChallenge"));
    RunSeconds(1.5);
    EXPECT_FALSE(Ui()->PopupUnlockMode->IsShow());
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, dg::UiChooseMode::kModeChallenge);
    EXPECT_NE(Game()->changeTheme->candyPrefab.get(), nullptr);
}

// The needle looks sit in a side panel that slides aside when the lid opens; a picked look is worn at
// once, slides the panel away and is worn again after a restart. A press on the panel moves no needle.
TEST_F(DalgonaRoadTest, ANeedlePickedInTheSidePanelIsWornAndKeptAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // Leaving from the mode chooser, where no level has started, reports no quit.
    engine::Input::Current()->InjectKey(engine::KeyCode::Escape);
    RunSeconds(1.5);
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Quits().empty());
    OpenFromTile(driver);
    UILeftMove* panel = Game()->changeTheme->UiLeftMove.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isLeft) << "out while the mode is chosen";
    ASSERT_TRUE(driver.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    RunSeconds(1.5);
    EXPECT_TRUE(panel->isLeft) << "slid aside when the lid opened";
    ASSERT_TRUE(driver.Click("DalgonaCanvas/UILeftMove/PointMove/BtnMove"));
    RunSeconds(0.5);
    EXPECT_FALSE(panel->isLeft);
    engine::Vector3 before = Needle();
    // The row lists the looks from the bottom: the second item from the top is look 1.
    ASSERT_TRUE(driver.Click("DalgonaCanvas/UILeftMove/PointMove/UIChooseNeedle/Item2/BtnChoose"));
    RunSeconds(0.5);
    EXPECT_EQ(Game()->changeTheme->renderNeedle->sprite->name, "Dalgona_Needle1");
    EXPECT_EQ(E().prefs().GetInt("Needle_Dalgona", 0), 1);
    EXPECT_TRUE(panel->isLeft);
    EXPECT_EQ(Needle(), before);
    EXPECT_FALSE(Game()->isDoneGame);

    RestartApp();
    StartApp();
    engine::UiDriver after(E());
    OpenFromTile(after);
    EXPECT_EQ(Game()->changeTheme->renderNeedle->sprite->name, "Dalgona_Needle1");
    ASSERT_TRUE(after.Click("DalgonaCanvas/Screens/UiChooseMode/Panel/BtnClassic"));
    RunSeconds(1.5);
    EXPECT_EQ(Game()->changeTheme->renderNeedle->sprite->name, "Dalgona_Needle1");
}

}  // namespace
