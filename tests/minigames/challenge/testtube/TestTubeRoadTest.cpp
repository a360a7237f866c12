#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/testtube/Hand.h"
#include "minigames/challenge/testtube/Tube.h"
#include "minigames/challenge/testtube/TubeLevelController.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using namespace Challenge::TestTube;

class TestTubeRoadTest : public testsupport::ChallengeTileTest {
protected:
    TubeLevelController* C() { return Find<TubeLevelController>(); }
    std::vector<Tube*> AllTubes() { return E().FindObjectsOfType<Tube>(); }
    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 p = C()->mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The pointer that puts the hand at a world point (the hand rides 2 units above it).
    engine::Vector2 PointerFor(engine::Vector3 handAt) { return Screen({handAt.x, handAt.y - 2.0f, 0}); }
    Tube* Falling() {
        for (Tube* t : AllTubes())
            if (!t->isCaught && !t->rigi->isKinematic() && t->transform()->position().y > -4.0f) return t;
        return nullptr;
    }
    // Holds the finger down, and for every tube that falls moves the hand under it and lets go just
    // before it arrives (catch) or holds on (miss); then touches again for the next one.
    void PlayRack(int catches) {
        engine::Input& in = engine::Input::Of(E());
        engine::Vector3 rest{0, -2.0f, 0};
        in.InjectPointerDown(0, PointerFor(rest));
        RunFrames(1);
        int caught = 0;
        while (C()->gameState != Challenge::TestTube::GameState::END_GAME || Falling()) {
            Tube* t = nullptr;
            if (!RunUntil([&] { return (t = Falling()) != nullptr; }, 4.0)) break;
            engine::Vector3 under{t->transform()->position().x, rest.y, 0};
            in.InjectPointerMove(0, PointerFor(under));
            RunFrames(1);
            if (caught >= catches) {
                RunUntil([t] { return t->transform()->position().y < -4.0f; }, 3.0);
                continue;
            }
            ASSERT_TRUE(RunUntil([t, &rest] { return t->transform()->position().y < rest.y + 3.2f; }, 3.0));
            in.InjectPointerUp(0, PointerFor(under));
            ASSERT_TRUE(RunUntil([t] { return t->isCaught; }, 0.5));
            ++caught;
            in.InjectPointerDown(0, PointerFor(rest));
            RunFrames(1);
        }
        in.InjectPointerUp(0, PointerFor(rest));
        RunFrames(1);
    }
};

// While the game is shown its own camera is the main one, so a world query at a tube's screen point (as a
// play script's dump-world makes it) finds that tube.
TEST_F(TestTubeRoadTest, AWorldQueryThroughTheMainCameraFindsTheTubeUnderThePoint) {
    StartApp();
    ClickTile("testtube", "Test Tubes");
    ASSERT_NE(C(), nullptr);
    RunSeconds(1.0);
    engine::Camera* main = engine::Camera::main(E());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, C()->mainCamera.get());
    Tube* tube = AllTubes().front();
    engine::Vector2 at = Screen(tube->transform()->position());
    engine::Vector3 world = main->ScreenToWorldPoint({at.x, at.y, -main->transform()->position().z});
    bool found = false;
    for (engine::Collider2D* c :
         engine::Physics2D::Get().OverlapPointAll(world.xy(), engine::Physics2D::kAllLayers))
        found = found || c->gameObject() == tube->gameObject();
    EXPECT_TRUE(found);
}

TEST_F(TestTubeRoadTest, FreePlayCatchesTheTargetThenTheTargetIsDrawnAgain) {
    StartApp();
    ClickTile("testtube", "Test Tubes");
    TubeLevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->numberTarget, 3);
    EXPECT_EQ(c->textTarget->text(), "<color=#FFC000>0</color>/3");
    EXPECT_EQ(c->gameState, Challenge::TestTube::GameState::LOBBY);
    RunSeconds(4.0);
    EXPECT_EQ(c->listTubes.size(), 8u);  // nothing falls before the first touch

    // The level flow's start operation is not this game's: a logged error, no throw.
    std::vector<std::string> errors;
    auto previous = engine::Log::SetCapture([&errors](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    EXPECT_NO_THROW(c->StartLevel());
    engine::Log::SetCapture(previous);
    EXPECT_EQ(errors.size(), 1u);

    PlayRack(3);
    EXPECT_EQ(c->numberCollect, 3);
    EXPECT_EQ(c->textTarget->text(), "<color=#FFC000>3</color>/3");
    EXPECT_EQ(Starts("Tube_Catch"), 3);
    EXPECT_EQ(Starts("Tube_Drop"), 8);  // every tube of the rack fell
    EXPECT_FALSE(Active("ObjTextTut"));
    RunSeconds(2.1);
    EXPECT_FALSE(Active("ObjMission"));
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("WinTestTube", 0), 1);
    ExpectOneEvent("corvid_level_win", 1, "testtube");
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    ClickTile("testtube", "Test Tubes");
    ASSERT_NE(C(), nullptr);
    EXPECT_GE(C()->numberTarget, 3);
    EXPECT_LE(C()->numberTarget, 6);
}

// The first game needs 3 tubes; after a first win every level draws its target from 3 to 6.
TEST_F(TestTubeRoadTest, TheTargetIsThreeUntilAFirstWinThenDrawnFromThreeToSix) {
    StartApp();
    std::vector<int> seen(8, 0);
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(TubeLevelController::DrawTarget(E(), false), 3);
        int drawn = TubeLevelController::DrawTarget(E(), true);
        ASSERT_GE(drawn, 3);
        ASSERT_LE(drawn, 6);
        ++seen[static_cast<size_t>(drawn)];
    }
    for (int v = 3; v <= 6; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 0) << v;
}

// Each open or close of the hand lays its catching box out for half a second by its own timer: a second
// call 0.3 s after the first does not keep the box on past the first call's half second.
TEST_F(TestTubeRoadTest, EachOpenOrCloseOfTheHandSwitchesTheBoxOffHalfASecondLater) {
    StartApp();
    ClickTile("testtube", "Test Tubes");
    ASSERT_NE(C(), nullptr);
    Hand* hand = C()->hand.get();
    ASSERT_NE(hand, nullptr);
    RunSeconds(1.0);
    EXPECT_FALSE(hand->IsCatching());
    hand->HandClose(false);
    EXPECT_TRUE(hand->IsCatching());
    RunSeconds(0.3);
    hand->HandClose(true);
    EXPECT_TRUE(hand->objHandClose->activeSelf());
    EXPECT_FALSE(hand->objHandOpen->activeSelf());
    RunSeconds(0.25);  // 0.55 s after the first call
    EXPECT_FALSE(hand->IsCatching());
    hand->HandClose(false);  // opened again; the second call's timer still ends at 0.8 s
    EXPECT_TRUE(hand->IsCatching());
    RunSeconds(0.2);
    EXPECT_TRUE(hand->IsCatching());
    RunSeconds(0.1);
    EXPECT_FALSE(hand->IsCatching());
}

TEST_F(TestTubeRoadTest, AChallengeShortOfItsTargetLosesWhenTheRackIsEmpty) {
    StartApp();
    StartChallengeOf("testtube");
    TubeLevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isChallenge);
    // A tube falling through the hand while it is neither opening nor closing is not caught.
    PlayRack(2);
    EXPECT_EQ(c->numberCollect, 2);
    RunSeconds(2.2);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_FALSE(Active("UIGameWin"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "testtube");
    EXPECT_EQ(E().prefs().GetInt("WinTestTube", 0), 0);
}

}  // namespace
