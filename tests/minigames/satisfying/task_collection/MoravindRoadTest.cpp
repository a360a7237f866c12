#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "minigames/satisfying/task_collection/UiTimesUp.h"
#include "tests/minigames/satisfying/task_collection/MoravindPlayer.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace mv = Quillo::Moravind;
using moravindtest::MoravindPlayer;

class MoravindRoadTest : public testsupport::HubRoadTest {
protected:
    engine::UiDriver& Driver() {
        if (!driver_ || driverEngine_ != &E()) {
            driver_ = std::make_unique<engine::UiDriver>(E());
            driverEngine_ = &E();
        }
        return *driver_;
    }
    bool Click(engine::Button* button) { return button && ClickObject(Driver(), button->gameObject()); }
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }
    mv::UiBrain* Brain() { return mv::UiBrain::Instance(); }
    mv::LoadManager* Loader() { return mv::LoadManager::Instance(); }
    void OpenCollection() {
        ASSERT_TRUE(ClickHubTile(Driver(), LEVEL_NAME::LVL_MORAVIND));
        RunSeconds(2.5);
        ASSERT_NE(Loader(), nullptr);
    }
    // Opens a level page of the list and waits for the level to start.
    void StartFromList(int index) {
        MoravindPlayer player(E());
        ASSERT_NE(player.Page(index), nullptr);
        ASSERT_TRUE(Click(player.Page(index)->btnSelect.get()));
        RunSeconds(2.0);
        ASSERT_TRUE(Loader()->IsLevelLoaded());
    }
    std::unique_ptr<engine::UiDriver> driver_;
    engine::Engine* driverEngine_ = nullptr;
};

TEST_F(MoravindRoadTest, FromTheHubTileThroughAWinATimeOutAReplayAndHomeWithTheStarsKeptAfterARestart) {
    StartApp();
    OpenCollection();
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_MORAVIND");
    EXPECT_TRUE(Brain()->menuBackground->activeSelf());
    MoravindPlayer player(E());
    // Never won: no stars; the locked video and ticket levels show their lock.
    ASSERT_NE(player.Page(0), nullptr);
    EXPECT_FALSE(player.Page(0)->starHolder->activeSelf());
    ASSERT_NE(player.Page(6), nullptr);
    EXPECT_TRUE(player.Page(6)->lockGroup->activeSelf());

    // Level 1: the sponge wipes the window clean.
    StartFromList(0);
    EXPECT_FALSE(Brain()->menuBackground->activeSelf());
    EXPECT_TRUE(Brain()->uiMoravindIngame->IsShow());
    EXPECT_EQ(Brain()->uiMoravindIngame->txtDes->text(), "LEVEL 1");
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"].value("level", 0), 1);
    player.Sweep(player.Find("Sponge"), {0, 2}, {6, 6});
    // The countdown stops with the last task, before the win screen comes.
    EXPECT_FALSE(mv::MoravindGameplayManager::Instance()->Timer()->IsCounting());
    RunSeconds(2.0);
    ASSERT_TRUE(Brain()->uiWin->IsShow());
    EXPECT_EQ(Pref(" _LevelStars_0"), 2);
    EXPECT_EQ(Pref("continue_level_next_moravinth"), 1);
    ExpectOneEvent("corvid_level_win", 1);

    // The win screen's replay continues with level 2.
    ASSERT_TRUE(Click(Brain()->uiWin->btnReplay.get()));
    RunSeconds(3.0);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->CurrentLevelIndex(), 1);
    EXPECT_EQ(Pref("continue_level_moravinth"), 0);
    EXPECT_EQ(GM()->isPlaying, 2);
    ASSERT_TRUE(Loader()->IsLevelLoaded());
    EXPECT_EQ(Brain()->uiMoravindIngame->txtDes->text(), "LEVEL 2");

    // Left alone, the countdown runs out; 5 s later the level is lost on time.
    player.Tap(MoravindPlayer::Screen(player.Find("Drawer")));
    RunSeconds(150.5);
    ASSERT_TRUE(Brain()->uiTimesUp->IsShow());
    EXPECT_FALSE(Brain()->uiMoravindIngame->IsShow());
    // The decision countdown shows its whole seconds rounded up and its share of the five seconds left.
    mv::UiTimesUp* timesUp = Brain()->uiTimesUp.get();
    RunFrames(1);
    ASSERT_GT(timesUp->currentTimer, 0.0f);
    EXPECT_EQ(timesUp->textTimeLeft->text(),
              std::to_string(static_cast<int>(std::ceil(timesUp->currentTimer))));
    EXPECT_NEAR(timesUp->timeLeftFill->fillAmount(), timesUp->currentTimer / 5.0f, 1e-4f);
    RunSeconds(5.5);
    ASSERT_TRUE(Brain()->uiLose->gameObject()->activeSelf());
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "time_out");
    EXPECT_EQ(Pref("replay_level_now_moravinth"), 1);
    EXPECT_EQ(Pref(" _LevelStars_1"), -1);

    // Keep going replays the same level; this time the drawer is filled in time.
    ASSERT_TRUE(Click(Brain()->uiLose->btnKeepGoing.get()));
    RunSeconds(3.0);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->CurrentLevelIndex(), 1);
    player.Tap(MoravindPlayer::Screen(player.Find("Drawer")));
    player.Drag(MoravindPlayer::Screen(player.Find("Pencil")),
                MoravindPlayer::Screen(engine::Vector2{-1.6f, -6}));
    player.Drag(MoravindPlayer::Screen(player.Find("Book")),
                MoravindPlayer::Screen(engine::Vector2{1.6f, -6}));
    RunSeconds(2.0);
    ASSERT_TRUE(Brain()->uiWin->IsShow());
    EXPECT_EQ(Pref(" _LevelStars_1"), 2);

    // Home from the win screen leaves the collection.
    ASSERT_TRUE(Click(Brain()->uiWin->btnHome.get()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(Loader(), nullptr);

    // After a restart the list shows the stars won.
    RestartApp();
    StartApp();
    OpenCollection();
    MoravindPlayer again(E());
    ASSERT_NE(again.Page(0), nullptr);
    EXPECT_TRUE(again.Page(0)->starHolder->activeSelf());
    for (auto& star : again.Page(0)->arrStars) EXPECT_EQ(star->sprite()->name, "Moravind_StarOn");
}

TEST_F(MoravindRoadTest, TheInLevelHomeButtonQuitsToTheSelectAndTheBarLeavesForTheHub) {
    StartApp();
    OpenCollection();
    StartFromList(2);
    ASSERT_TRUE(Click(Brain()->uiMoravindIngame->btnHome.get()));
    RunSeconds(1.0);
    EXPECT_TRUE(Brain()->menuBackground->activeSelf());
    EXPECT_FALSE(Loader()->IsLevelLoaded());
    EXPECT_EQ(E().scenes().sceneCount(), 2);
    ExpectOneEvent("corvid_level_lose", 3);
    // The core's bar is back over the select and takes the player home.
    ASSERT_TRUE(Ui()->uiInGameNormal->IsShow());
    ASSERT_TRUE(Click(Ui()->uiInGameNormal->btnHome.get()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
}

}  // namespace
