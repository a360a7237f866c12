/*
 * Plays every level of the collection in the running app, from the hub tile to the win screen.
 * SetUp starts the app and opens the collection; the test then walks the level catalogue, opens
 * each level from its list page, runs the gestures in Solve and checks the win and the saved
 * stars. UiDriver clicks the buttons while MoravindPlayer injects the gestures, both on the same
 * engine, and the waits between steps give loads and animations time to finish. Saved values and
 * the star balance carry over between levels, so the checks after the loop see the unlocks made
 * inside it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/task_collection/ItemChooseLevel.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/MoravindLevels.h"
#include "minigames/satisfying/task_collection/PaintTask.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "tests/minigames/satisfying/task_collection/MoravindPlayer.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace mv = Quillo::Moravind;
using engine::Vector2;
using moravindtest::MoravindPlayer;

class MoravindLevelsTest : public testsupport::HubRoadTest {
protected:
    void SetUp() override {
        HubRoadTest::SetUp();
        StartApp();
        driver_ = std::make_unique<engine::UiDriver>(E());
        ASSERT_TRUE(ClickHubTile(*driver_, LEVEL_NAME::LVL_MORAVIND));
        RunSeconds(2.5);
        ASSERT_NE(mv::LoadManager::Instance(), nullptr);
    }
    // A null button gives false, so a missing one fails the caller's assertion instead of
    // crashing.
    bool Click(engine::Button* b) { return b && ClickObject(*driver_, b->gameObject()); }
    bool Won() { return mv::UiBrain::Instance()->uiWin->IsShow(); }
    std::unique_ptr<engine::UiDriver> driver_;
};

// How a player solves each level with the pointer.
void Solve(MoravindPlayer& p, engine::Engine& e, int level) {
    // The position is read at the moment of the call, so each gesture starts where the object is
    // by then.
    auto at = [&p](const char* name) { return MoravindPlayer::Screen(p.Find(name)); };
    auto to = [](float x, float y) { return MoravindPlayer::Screen(Vector2{x, y}); };
    switch (level) {
        case 0:
            p.Sweep(p.Find("Sponge"), {0, 2}, {6, 6});
            break;
        case 1:
            p.Tap(at("Drawer"));
            p.Drag(at("Pencil"), to(-1.6f, -6));
            p.Drag(at("Book"), to(1.6f, -6));
            break;
        case 2:
            for (const char* leaf : {"Leaf0", "Leaf1", "Leaf2"}) p.Drag(at(leaf), to(0, 7.5f));
            for (const char* junk : {"Can", "Paper", "Can2"})
                p.Drag(at(junk), to(3.0f, -4.2f));  // the bin's mouth
            e.RunSeconds(0.5);
            break;
        case 3:
            // With the 0.3 overshoot of Sweep, the red rows span x -4.8 to -0.2 and the blue ones
            // 0.2 to 4.8, so neither brush's rows cross the middle.
            p.Sweep(p.Find("BrushRed"), {-2.5f, 2}, {4, 5});
            p.Sweep(p.Find("BrushBlue"), {2.5f, 2}, {4, 5});
            break;
        case 4:
            e.RunSeconds(0.8);
            p.Sweep(p.Find("Washer"), {0, 2}, {8, 4.4f});
            e.RunSeconds(0.8);
            p.Sweep(p.Find("Towel"), {0, 2}, {8, 4.4f});
            e.RunSeconds(0.8);
            p.Drag(at("Freshener"), to(0, 6.0f));
            e.RunSeconds(1.5);
            break;
        case 5:
            // The low strip gets closer rows: with a step of 0.6 they run at y 4.9, 4.3 and 3.7.
            p.Sweep(p.Find("Cotton"), {0, 4.3f}, {4.4f, 1.6f}, 0.6f);
            for (const char* tool : {"Needle", "Cream"}) {
                // The needle goes before the cream because a pimple ignores cream until it has
                // been needled. The tool is held still for 0.3 s at each of two points, which a
                // plain Drag would not do.
                p.Press(at(tool));
                p.MoveTo(to(-1.5f, 2.0f));
                e.RunSeconds(0.3);
                p.MoveTo(to(1.5f, 2.0f));
                e.RunSeconds(0.3);
                p.Release();
            }
            p.Drag(at("Mask"), to(0, 3.0f));
            break;
        case 6:
            for (const char* plate : {"Plate0", "Plate1", "Plate2"}) {
                // Character 5 of the plate's name is its digit, so "Plate1" goes to "Mat1".
                std::string mat = std::string("Mat").append(1, plate[5]);
                p.Drag(at(plate), at(mat.c_str()));
            }
            p.Drag(at("Sauce"), at("Bowl"));
            break;
        case 7:
            p.Drag(at("Can"), to(3.3f, -4.2f));
            p.Sweep(p.Find("Duster"), {0, 4}, {8, 3});
            p.Drag(at("Can2"), to(3.3f, -4.2f));
            e.RunSeconds(0.5);
            break;
        // A level without a case gets no gestures, so a new catalogue entry needs its own case to
        // pass the win check.
        default:
            break;
    }
}

TEST_F(MoravindLevelsTest, EveryLevelPlaysToAWinWithThePointer) {
    // The locked levels open for their video and their star price first.
    // The rating popup of the third win would cover the list.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
    MoravindPlayer player(E());
    ASSERT_NE(player.Page(6), nullptr);
    EXPECT_TRUE(player.Page(6)->lockGroup->activeSelf());
    const int levels = static_cast<int>(mv::MoravindLevels::All().arrAllLevels.size());
    // The loop follows the catalogue's size, so without this check a shortened catalogue would
    // pass with fewer levels played.
    ASSERT_GE(levels, 8);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        mv::LoadManager::Instance()->ReturnToMenu();
        RunSeconds(0.5);
        ::Minigame::Moravind::ItemChooseLevel* page = player.Page(level);
        ASSERT_NE(page, nullptr);
        // Given only now, just before the click that spends it, so the zero balance at the end
        // shows that all five stars went.
        if (level == 7) Store()->SetStar(5);
        ASSERT_TRUE(Click(page->btnSelect.get()));
        RunSeconds(4.0);  // a video unlock plays its advertisement first
        ASSERT_TRUE(mv::LoadManager::Instance()->IsLevelLoaded());
        ASSERT_EQ(mv::LoadManager::Instance()->CurrentLevelIndex(), level);
        if (level == 0) {
            // The upper part of the window wiped is not clean yet: the release leaves the task open.
            player.Sweep(player.Find("Sponge"), {0, 3.5f}, {6, 3});
            RunSeconds(2.0);
            auto* dirt = E().FindObjectsOfType<mv::PaintCanvasControl>().at(0);
            EXPECT_GT(dirt->GetRatio(), 0.5f);
            EXPECT_LT(dirt->GetRatio(), 0.9f);
            EXPECT_FALSE(Won());
        }
        Solve(player, E(), level);
        RunSeconds(2.0);
        EXPECT_TRUE(Won());
        // The leading space is part of the key. The default of -1 tells a result that was never
        // saved from a saved zero.
        EXPECT_EQ(E().prefs().GetInt(std::string(" _LevelStars_").append(std::to_string(level)), -1), 2);
        // Closes the win screen, or Won would still be true from this level when the next one is
        // checked.
        mv::UiBrain::Instance()->uiWin->Show(false, false);
    }
    EXPECT_EQ(E().prefs().GetInt("_IS_LEVEL_6_UNLOCKED", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("_IS_LEVEL_7_UNLOCKED", 0), 1);
    EXPECT_EQ(Store()->GetStar(), 0);  // the ticket level took exactly its price
}

}  // namespace
