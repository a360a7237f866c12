/*
 * Checks the rope puzzle's own win and lose panels by showing them directly and clicking their
 * buttons through the UI driver. A retry must replace the level on screen with a new copy of the
 * same template, and the next button must move on by one template. The test follows the level
 * through its index, its label, a reference to the old copy and the quit events sent to the
 * backend. The app has to be started before Open is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "minigames/board_arcade/drawstickman/LosePopup.h"
#include "minigames/board_arcade/drawstickman/WinPopup.h"
#include "tests/minigames/board_arcade/drawstickman/RopePuzzleFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFind.h"

namespace ds = DrawStickMan::SamoLD;

namespace {

class DrawStickManPanelsTest : public testsupport::RopePuzzleFixture {
protected:
    static constexpr const char* kWin = "DrawStickManCanvas/Screens/WinPopup";
    static constexpr const char* kLose = "DrawStickManCanvas/Screens/LosePopup";
    // Unlike a full start, this expects StartApp to have run already. The result may be null, so
    // the caller checks it.
    ds::LevelManager* Open() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_THIEF_PUZZLE));
        RunSeconds(2.0);
        return ds::LevelManager::Instance();
    }
    // Level losses reported as quits.
    int Quits() {
        // The reason is read just for lose events, since the && stops at any other name.
        int n = 0;
        for (const auto& e : BackendEvents())
            if (e.value("name", "") == "corvid_level_lose" && e["params"].value("reason", "") == "quit") ++n;
        return n;
    }
    // Searches hidden objects too, because the panels are inactive until shown. Gives null when
    // nothing is found at the path.
    template <typename T>
    T* Panel(const char* path) {
        engine::SceneObject* o = testsupport::FindIncludingHidden(E(), path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(DrawStickManPanelsTest, TheGamesOwnPanelsRetryTheLevelOnScreenOrMoveToTheNextTemplate) {
    StartApp();
    engine::UiDriver driver(E());
    ds::LevelManager* levels = Open();
    ASSERT_NE(levels, nullptr);
    auto* lose = Panel<ds::LosePopup>(kLose);
    auto* win = Panel<ds::WinPopup>(kWin);
    ASSERT_NE(lose, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(driver.IsVisible(kLose)) << "the shared end screens close a level";
    EXPECT_FALSE(driver.IsVisible(kWin));

    // The lose panel's retry puts a fresh copy of the same level on screen.
    engine::Ref<engine::SceneObject> first = levels->currentLevelInstance;
    // Events add up over the run, so the retry is judged by the difference from this count.
    const int quits = Quits();
    // The panel is opened without losing the level, so the retry replaces a level still in play.
    // That is why it is reported as a quit.
    lose->Show();
    ASSERT_TRUE(driver.IsVisible(std::string(kLose) + "/Panel"));
    {
        // The capture lives for one click, so the message cannot come from an earlier button.
        testsupport::LogCapture log;
        ASSERT_TRUE(driver.Click(std::string(kLose) + "/Panel/BtnTryAgain"));
        EXPECT_TRUE(log.Contains("Retrying Level! 🔄"));
    }
    // Two frames are given for the old copy to be destroyed, after which the reference held to it
    // tests false.
    RunFrames(2);
    EXPECT_FALSE(first) << "the old copy is gone";
    ASSERT_TRUE(levels->currentLevelInstance);
    // The index counts from 0 while the label counts from 1, so index 0 reads as "Level 1".
    EXPECT_EQ(levels->currentLevelIndex, 0);
    EXPECT_EQ(levels->levelText->text(), "Level 1");
    EXPECT_FALSE(driver.IsVisible(kLose));
    EXPECT_EQ(Quits(), quits + 1) << "the replaced level is reported as left";

    // The win panel's next level takes the following template; its retry puts that template on screen.
    win->Show();
    {
        testsupport::LogCapture log;
        ASSERT_TRUE(driver.Click(std::string(kWin) + "/Panel/BtnNextLevel"));
        EXPECT_TRUE(log.Contains("Next Level! 🚀"));
    }
    EXPECT_EQ(levels->currentLevelIndex, 1);
    EXPECT_FALSE(driver.IsVisible(kWin));
    // Taken after the move to index 1, so this refers to the second template's copy, which the win
    // panel's retry must replace.
    engine::Ref<engine::SceneObject> second = levels->currentLevelInstance;
    win->Show();
    {
        testsupport::LogCapture log;
        ASSERT_TRUE(driver.Click(std::string(kWin) + "/Panel/BtnTryAgain"));
        EXPECT_TRUE(log.Contains("Retrying Level! 🔄"));
    }
    RunFrames(2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(levels->currentLevelInstance);
    EXPECT_FALSE(driver.IsVisible(kWin));
}

}  // namespace
