#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "tests/support/game/HubRoadFixture.h"

namespace tj = Minigame::Tessarine;

namespace {

class TessarineRoadTest : public testsupport::HubRoadTest {
protected:
    // The jigsaw's camera shows 16 units of height on the 1080 x 1920 screen, centred on the origin.
    static engine::Vector2 Screen(engine::Vector3 world) {
        return {540.0f + world.x * 120.0f, 960.0f + world.y * 120.0f};
    }
    static tj::PieceManager* M() { return tj::PieceManager::Instance(); }
    static tj::UiBrain* Brain() { return tj::UiBrain::Instance(); }
    engine::Vector2 SlotOnScreen(int slot) {
        return Screen(M()->GetParentAtSlot(slot)->transform()->position());
    }
    // A finger drags the card on one slot onto another one.
    void DragSlot(engine::UiDriver& driver, int from, int to) {
        driver.DragScreen(SlotOnScreen(from), SlotOnScreen(to), 12);
        RunFrames(2);
    }
    std::string Label() { return Brain()->uiIngame->textLevel->text(); }
    // The tutorial hand, 100 screen pixels above the slots, and its arrow 100 above the hand's path, as wide
    // as the path; the hand goes out to slot 1 in 2 s carrying the picture and back in 1 s without it.
    void ExpectTheHandDragsSliceOneFromSlotTwoToSlotOne() {
        tj::UITutorial* tut = Brain()->uiTutorial.get();
        engine::Vector2 s1 = SlotOnScreen(1), s2 = SlotOnScreen(2);
        engine::Vector2 p1 = Screen(tut->pos1), p2 = Screen(tut->pos2);
        EXPECT_NEAR(p1.x, s1.x, 0.5f);
        EXPECT_NEAR(p1.y - s1.y, 100.0f, 0.5f);
        EXPECT_NEAR(p2.x, s2.x, 0.5f);
        EXPECT_NEAR(p2.y - s2.y, 100.0f, 0.5f);
        engine::Vector2 arrow = Screen(tut->arrowRect->transform()->position());
        EXPECT_NEAR(arrow.x, (s1.x + s2.x) / 2, 0.5f);
        EXPECT_NEAR(arrow.y - (s1.y + s2.y) / 2, 200.0f, 0.5f);
        EXPECT_NEAR(tut->arrowRect->transform()->localScale().x,
                    engine::Vector3::Distance(tut->pos1, tut->pos2), 1e-3f);
        engine::Vector3 along = (tut->pos2 - tut->pos1).normalized();
        EXPECT_NEAR(engine::Vector3::Dot(tut->arrowRect->transform()->right(), along), 1.0f, 1e-3f);

        engine::Transform* hand = tut->tutTransform->transform();
        engine::SceneObject* carried = tut->image.get();
        auto runUntil = [this](const std::function<bool()>& done) {
            double start = E().time().time;
            for (int i = 0; i < 400 && !done(); ++i) RunFrames(1);
            return E().time().time - start;
        };
        runUntil([&] { return !carried->activeSelf(); });  // the end of an outward leg
        EXPECT_NEAR(engine::Vector3::Distance(hand->position(), tut->pos1), 0.0f, 1e-3f);
        EXPECT_NEAR(runUntil([&] { return carried->activeSelf(); }), 1.0, 0.05);
        // Back at slot 2, a frame into the next outward leg.
        EXPECT_NEAR(engine::Vector3::Distance(hand->position(), tut->pos2), 0.0f, 0.1f);
        EXPECT_NEAR(runUntil([&] { return !carried->activeSelf(); }), 2.0, 0.05);
    }

    void OpenFromHub(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_TESSARINE));
        RunFrames(2);
        ASSERT_TRUE(UnlockByVideos(driver, 5));
    }
    // Runs until the card on slot 0 leaves the last slot for its own.
    void RunUntilTheDealLeaves() {
        auto leaving = [] { return M() && M()->GetChildAtSlot(0) && M()->GetChildAtSlot(0)->order == 1; };
        for (int i = 0; i < 180 && !leaving(); ++i) RunFrames(1);
        ASSERT_TRUE(leaving());
    }
};

TEST_F(TessarineRoadTest, TutorialWonByADragThenASwapAReplayReportedStuckHomeAndTheLevelKept) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromHub(driver);
    RunUntilTheDealLeaves();
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_TESSARINE");
    ASSERT_NE(M(), nullptr);
    // First start ever: the tutorial deal with its buttons and label hidden, the hand after the loading.
    EXPECT_TRUE(M()->tutorial);
    // The tutorial's cards leave the last slot all in the same frame.
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(M()->GetChildAtSlot(slot)->order, 1) << "slot " << slot;
    RunSeconds(2.0);
    EXPECT_TRUE(M()->flagStartTutorial);
    EXPECT_TRUE(Brain()->uiTutorial->isStartTutorial);
    ExpectTheHandDragsSliceOneFromSlotTwoToSlotOne();
    EXPECT_FALSE(Brain()->uiIngame->btnReplay->gameObject()->activeSelf());
    EXPECT_FALSE(Brain()->uiIngame->textLevel->gameObject()->activeSelf());
    ASSERT_EQ(M()->board.count(), 9);
    EXPECT_EQ(M()->board.CardAt(1), 2);
    EXPECT_EQ(M()->board.CardAt(2), 1);
    EXPECT_EQ(M()->board.LargestGroupSize(), 7);  // the deal's own merges
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);

    // Slice 1 dragged from slot 2 to slot 1: the picture is whole, the win screen comes a second later.
    engine::Canvas* canvas = E().Find("TessarineCanvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    DragSlot(driver, 2, 1);
    EXPECT_FALSE(Brain()->uiTutorial->isStartTutorial);
    RunSeconds(0.8);
    EXPECT_TRUE(M()->levelWin);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Level", 0), 2);
    EXPECT_FALSE(Brain()->uiGameWin->IsShow());
    RunSeconds(1.2);
    ASSERT_TRUE(Brain()->uiGameWin->IsShow());
    // The win puts the scene's canvas in front of the jigsaw's camera.
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.get(), M()->mainCamera.get());
    EXPECT_EQ(E().prefs().GetInt("IsFirstOpenTessaro", 0), 1);
    ExpectOneEvent("corvid_level_win", 1);

    // Replay goes on with level 2 at once (the chapter has begun): buttons and label are back.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiGameWin->btnReplay->gameObject()));
    RunSeconds(4.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->tutorial);
    EXPECT_EQ(Label(), "LEVEL 2");
    EXPECT_TRUE(Brain()->uiIngame->btnReplay->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Brain()->uiMainMenu->IsShow());
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["params"]["level"], 2);

    // A single card dropped on another swaps the two.
    M()->randomInt = [](int) { return 1; };  // no like icon
    int from = -1, to = -1;
    for (int a = 0; a < M()->board.count() && from < 0; ++a)
        for (int b = 0; b < M()->board.count() && from < 0; ++b)
            if (a != b && M()->board.Group(M()->board.GroupOf(M()->board.CardAt(a))).size() == 1 &&
                M()->board.Group(M()->board.GroupOf(M()->board.CardAt(b))).size() == 1)
                from = a, to = b;
    ASSERT_GE(from, 0);
    int first = M()->board.CardAt(from);
    int second = M()->board.CardAt(to);
    DragSlot(driver, from, to);
    RunSeconds(0.7);
    EXPECT_EQ(M()->board.Card(first).indexNow, to);
    EXPECT_EQ(M()->board.Card(second).indexNow, from);

    // Replay deals the level again and reports it stuck.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnReplay->gameObject()));
    RunSeconds(3.0);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["reason"], "stuck_level");
    EXPECT_EQ(loses[0]["params"]["level"], 2);
    EXPECT_EQ(Events("corvid_level_start").size(), 3u);
    EXPECT_EQ(Label(), "LEVEL 2");

    // Back to the menu (the core bar comes back), home, then a restart: the level is still 2.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnBack->gameObject()));
    RunSeconds(2.0);
    EXPECT_TRUE(Brain()->uiMainMenu->IsShow());
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Continue_Level", 1), 0);
    loses = Events("corvid_level_lose");  // a quit is reported with the losses
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_NE(loses[1]["params"]["reason"], "stuck_level");
    EXPECT_EQ(loses[1]["params"]["level"], 2);
    ASSERT_TRUE(ClickObject(driver, Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    engine::UiDriver next(E());
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TESSARINE));
    RunSeconds(3.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->indexLevel, 2);
    // Left from the menu: the menu opens again, with level 1's card turned over.
    ASSERT_TRUE(Brain()->uiMainMenu->IsShow());
    EXPECT_EQ(Brain()->uiMainMenu->textMeshProUGUI->text(), "LEVEL 2");
    ASSERT_TRUE(ClickObject(next, Brain()->uiMainMenu->btnPlay->gameObject()));
    RunSeconds(3.0);
    EXPECT_EQ(Label(), "LEVEL 2");
    EXPECT_FALSE(Brain()->uiMainMenu->IsShow());
}

}  // namespace
