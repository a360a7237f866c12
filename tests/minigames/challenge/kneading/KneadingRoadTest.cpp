#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILeftMove.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/kneading/LevelController.h"
#include "minigames/challenge/kneading/LevelManagerPan.h"
#include "minigames/challenge/kneading/LevelTutorial.h"
#include "minigames/challenge/kneading/Node.h"
#include "minigames/challenge/kneading/PopFx.h"
#include "minigames/challenge/kneading/Shape.h"
#include "minigames/challenge/kneading/Touch.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using namespace Challenge::Kneading;

class KneadingRoadTest : public testsupport::ChallengeTileTest {
protected:
    LevelManagerPan* M() { return Find<LevelManagerPan>(); }
    LevelController* Tray() { return M()->currentLvl.get(); }
    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 p = M()->mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Input& In() { return engine::Input::Of(E()); }
    // Presses on the shape, drags it in steps to the point and lets go there.
    void DragShape(Shape* shape, engine::Vector3 to) {
        engine::Vector3 from = shape->transform()->position();
        In().InjectPointerDown(0, Screen(from));
        RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            In().InjectPointerMove(0, Screen(from + (to - from) * (static_cast<float>(i) / 8.0f)));
            RunFrames(1);
        }
        In().InjectPointerUp(0, Screen(to));
        RunFrames(1);
    }
    Node* HoleOf(TypeShape type) {
        for (auto& n : Tray()->listNodes)
            if (n->type == type && !n->IsFill) return n.get();
        return nullptr;
    }
    void FitAll() {
        for (auto& s : Tray()->listShapes) DragShape(s.get(), HoleOf(s->Type)->PosNode());
    }
    // One held finger slid over every bubble, row by row.
    void PopAll() {
        auto& bubbles = Tray()->listTouchsPhase2;
        In().InjectPointerDown(0, Screen(bubbles.front()->transform()->position()));
        RunFrames(1);
        for (auto& b : bubbles) {
            In().InjectPointerMove(0, Screen(b->transform()->position()));
            RunFrames(1);
        }
        In().InjectPointerUp(0, Screen(bubbles.back()->transform()->position()));
        RunFrames(1);
    }
    int Popped() {
        int n = 0;
        for (auto& b : Tray()->listTouchsPhase2) n += b->IsPopitDone() ? 1 : 0;
        return n;
    }
};

TEST_F(KneadingRoadTest, FreePlayFitsAndPopsATrayThenTheRotationMovesOnAndComesRound) {
    StartApp();
    ClickTile("kneading", "Shape Pop");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->isChallenge);
    EXPECT_FALSE(Active("MissionTime"));
    LevelController* tray = Tray();
    ASSERT_EQ(tray->listNodes.size(), 3u);
    EXPECT_EQ(tray->numberInsert, 3);
    EXPECT_FALSE(tray->objFull->activeSelf());

    // A shape dropped right on a hole of another kind does not fit; it goes back small to its start.
    Shape* first = tray->listShapes.front().get();
    engine::Vector3 start = first->PosStart;
    Node* other = nullptr;
    for (auto& n : tray->listNodes)
        if (n->type != first->Type) other = n.get();
    DragShape(first, other->PosNode());
    EXPECT_FALSE(other->IsFill);
    RunSeconds(0.35);
    EXPECT_NEAR((first->transform()->position() - start).magnitude(), 0.0f, 0.5f);
    EXPECT_NEAR(first->transform()->localScale().x, 0.3f, 1e-3f);
    // Let go just outside the match distance of its own hole: back again.
    Node* own = HoleOf(first->Type);
    DragShape(first, own->PosNode() + engine::Vector3{30.0f + 2.0f, 0, 0});
    EXPECT_FALSE(own->IsFill);
    RunSeconds(0.35);

    FitAll();
    EXPECT_EQ(tray->insertDone, 3);
    EXPECT_EQ(tray->currentGameState, Challenge::Kneading::GameState::Wait);
    EXPECT_EQ(Starts("Pan_Note"), 3);  // a note per fitted shape, the win sound for the full picture
    EXPECT_EQ(Starts("Pan_Win"), 1);
    EXPECT_TRUE(tray->objFull->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    RunSeconds(1.05);
    EXPECT_EQ(tray->currentGameState, Challenge::Kneading::GameState::PopIt);

    // A slide over the first row pops it once; passing it again pops nothing more.
    auto& bubbles = tray->listTouchsPhase2;
    In().InjectPointerDown(0, Screen(bubbles[0]->transform()->position()));
    RunFrames(1);
    for (int pass = 0; pass < 2; ++pass)
        for (int i : {0, 1, 2, 1, 0}) {
            In().InjectPointerMove(0, Screen(bubbles[static_cast<size_t>(i)]->transform()->position()));
            RunFrames(1);
        }
    In().InjectPointerUp(0, Screen(bubbles[0]->transform()->position()));
    RunFrames(1);
    EXPECT_EQ(Popped(), 3);
    EXPECT_EQ(tray->numberPopit, 3);
    EXPECT_EQ(Starts("Pan_Pop"), 3);

    PopAll();
    EXPECT_EQ(tray->numberPopit, 6);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    RunSeconds(1.6);
    ExpectOneEvent("corvid_level_win", 1, "kneading");
    EXPECT_FALSE(Active("UIGameWin"));
    ASSERT_EQ(Tray()->listNodes.size(), 4u);  // the second tray
    auto starts = Events("corvid_level_start");
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts.back()["params"]["level"], 2);

    // The third tray ends the rotation (the fourth waits behind a video): the first one comes back.
    FitAll();
    RunSeconds(1.05);
    PopAll();
    RunSeconds(1.6);
    ASSERT_FALSE(Events("corvid_level_win").empty());
    EXPECT_EQ(Events("corvid_level_win").back()["params"]["level"], 2);
    EXPECT_EQ(Tray()->listNodes.size(), 2u);
    FitAll();
    RunSeconds(1.05);
    PopAll();
    RunSeconds(1.6);
    ASSERT_FALSE(Events("corvid_level_win").empty());
    EXPECT_EQ(Events("corvid_level_win").back()["params"]["level"], 3);
    EXPECT_EQ(Tray()->listNodes.size(), 3u);
    HomeFromBar();
}

TEST_F(KneadingRoadTest, TheFirstTrayShowsItsHandsOnceAndAFinishedTrayPaysStarsAndBurstsEachPop) {
    StartApp();
    ClickTile("kneading", "Shape Pop");
    ASSERT_NE(M(), nullptr);
    auto* tutorial = dynamic_cast<LevelTutorial*>(Tray());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->hand1->activeSelf());
    EXPECT_FALSE(tutorial->hand2->activeSelf());
    // The first drag takes the drag hint away for good.
    Shape* first = tutorial->listShapes.front().get();
    DragShape(first, first->PosStart + engine::Vector3{0, 300.0f, 0});
    EXPECT_FALSE(tutorial->hand1->activeSelf());
    RunSeconds(1.2);
    EXPECT_FALSE(tutorial->hand1->activeSelf());
    int stars = Pelican::PlayerDataManager::Instance()->GetStar();
    FitAll();
    RunSeconds(1.05);
    EXPECT_TRUE(tutorial->hand2->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("TutPan", 0), 1);

    // One pop: the hint goes, a burst shows where the bubble was and goes back to its pool.
    engine::Vector3 bubble = tutorial->listTouchsPhase2.front()->transform()->position();
    In().InjectPointerDown(0, Screen(bubble));
    RunFrames(1);
    In().InjectPointerUp(0, Screen(bubble));
    RunFrames(1);
    EXPECT_FALSE(tutorial->hand2->activeSelf());
    auto bursts = E().FindObjectsOfType<PopFx>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR((bursts[0]->transform()->position() - bubble).magnitude(), 0.0f, 0.5f);
    RunSeconds(PopFx::kSeconds + 0.1);
    EXPECT_TRUE(E().FindObjectsOfType<PopFx>().empty());

    PopAll();
    RunSeconds(1.6);
    RunSeconds(2.0);  // the stars fly to the counter
    EXPECT_GT(Pelican::PlayerDataManager::Instance()->GetStar(), stars);
    EXPECT_TRUE(Ui()->uiInGameNormal->btnNextLevel->gameObject()->activeSelf());
    HomeFromBar();

    // After a restart the first tray shows no hands.
    RestartApp();
    StartApp();
    ClickTile("kneading", "Shape Pop");
    ASSERT_NE(M(), nullptr);
    tutorial = dynamic_cast<LevelTutorial*>(Tray());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->hand1->activeSelf());
    RunSeconds(1.2);
    EXPECT_FALSE(tutorial->hand1->activeSelf());
    FitAll();
    RunSeconds(1.05);
    EXPECT_FALSE(tutorial->hand2->activeSelf());
}

TEST_F(KneadingRoadTest, ThePickerSlidesAsideJumpsToATrayAndAVideoTrayJoinsTheRotation) {
    StartApp();
    ClickTile("kneading", "Shape Pop");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(Active("UILeftMove/PointMove/PickerPanel"));
    RunSeconds(1.1);
    EXPECT_TRUE(M()->UiLeftMove->isLeft);  // slid aside a second after the start
    EXPECT_EQ(M()->listLevelCurrentNormal, (std::vector<int>{0, 1, 2}));

    engine::UiDriver driver(E());
    // The column lists the trays from the top: its entry 1 is tray 2, its entry 0 the video tray.
    const std::string item = "ChallengeCanvas/UILeftMove/PointMove/PickerPanel/Holder/UIChooseItem/Item";
    ASSERT_TRUE(driver.Click("ChallengeCanvas/UILeftMove/PointMove/BtnMove"));
    RunSeconds(0.4);
    ASSERT_TRUE(driver.Click(item + "1/BtnChoose"));
    RunFrames(2);
    EXPECT_EQ(Tray()->listNodes.size(), 2u);
    EXPECT_EQ(GM()->numChooseVertical, 2);
    ASSERT_FALSE(Events("corvid_level_start").empty());
    EXPECT_EQ(Events("corvid_level_start").back()["params"]["level"], 3);
    EXPECT_TRUE(M()->UiLeftMove->isLeft);

    // The video tray: once the video pays, it shows and joins the rotation at its end.
    ASSERT_TRUE(driver.Click("ChallengeCanvas/UILeftMove/PointMove/BtnMove"));
    RunSeconds(0.4);
    ASSERT_TRUE(driver.Click(item + "0/BtnChoose"));
    ASSERT_TRUE(RunUntil([this] { return M()->currentIndex == 3; }, 5.0));
    EXPECT_EQ(E().prefs().GetInt("video_pan_3", 0), 1);
    EXPECT_EQ(M()->listLevelCurrentNormal, (std::vector<int>{0, 1, 2, 3}));
    // Picks leave the rotation's place at its first tray: the next one follows that place, not the picks.
    FitAll();
    RunSeconds(1.05);
    PopAll();
    RunSeconds(1.6);
    ASSERT_FALSE(Events("corvid_level_win").empty());
    EXPECT_EQ(Events("corvid_level_win").back()["params"]["level"], 4);
    EXPECT_EQ(M()->currentIndex, 1);
    HomeFromBar();

    RestartApp();
    StartApp();
    ClickTile("kneading", "Shape Pop");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->listLevelCurrentNormal, (std::vector<int>{0, 1, 2, 3}));  // the unlock is kept
}

TEST_F(KneadingRoadTest, AChallengeWinMovesTheSavedTrayOnAndATimeOutLoses) {
    StartApp();
    StartChallengeOf("kneading");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->isChallenge);
    EXPECT_EQ(M()->indexLvl, 1);
    FitAll();
    RunSeconds(1.05);
    PopAll();
    RunSeconds(1.4);
    EXPECT_EQ(E().prefs().GetInt("currentLevelPan", 1), 1);  // written with the win screen
    RunSeconds(0.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("currentLevelPan", 0), 2);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("currentLevelPan", 0), 2);
    StartChallengeOf("kneading");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->indexLvl, 2);
    ASSERT_EQ(Tray()->listNodes.size(), 4u);
    FitAll();
    RunSeconds(1.05);
    ASSERT_TRUE(RunUntil([this] { return M()->isTimeOut; }, 40.0));
    // Popping every bubble after the countdown ran out gives no win.
    PopAll();
    EXPECT_EQ(Popped(), 0);
    Tray()->ActDone();
    RunSeconds(2.0);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_EQ(E().prefs().GetInt("currentLevelPan", 0), 2);
}

TEST_F(KneadingRoadTest, ASavedChallengeLevelPastTheTraysStartsAtTheFirst) {
    StartApp();
    E().prefs().SetInt(LevelManagerPan::kLevelKey, 9);
    StartChallengeOf("kneading");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->indexLvl, 1);
    EXPECT_EQ(Tray()->listNodes.size(), 3u);
}

}  // namespace
