/*
 * Plays the rope puzzle inside the running app and checks its levels, level numbering, camera fit,
 * hint and rope collider. Each test calls Open first, which starts the app, loads the minigame and
 * fills the shared gm and levels pointers. Play then puts a chosen template on screen, and finger
 * input given in world points moves the hand while frames are stepped. Results are read straight
 * from the game's own state, mainly the isWin and isLose flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopePiece.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/LevelController.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "minigames/board_arcade/drawstickman/RopeCollider.h"
#include "minigames/board_arcade/drawstickman/RopeLevel.h"
#include "minigames/board_arcade/drawstickman/TargetController.h"
#include "tests/minigames/board_arcade/drawstickman/RopePuzzleFixture.h"

namespace ds = DrawStickMan::SamoLD;

namespace {

class DrawStickManLevelsTest : public testsupport::RopePuzzleFixture {
protected:
    // The two singletons are read after the 2 s load, since they belong to the loaded minigame. A
    // failed ASSERT here leaves Open but not the test that called it.
    void Open() {
        StartApp();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_THIEF_PUZZLE));
        RunSeconds(2.0);
        // Opened directly, not from its tile: the hub list is put away as the tile would.
        Ui()->uiChooseLevel->Show(false, false);
        RunFrames(2);
        gm = ds::GameManager::Instance();
        levels = ds::LevelManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(levels, nullptr);
    }
    // A fresh copy of template i on screen, the last level's end undone.
    void Play(int i) {
        // Delayed calls still pending from the last level's end are dropped before the new copy
        // appears, so none of them fires into it.
        gm->CancelInvoke();
        // RunUntil returns at once on a flag that is already true, so a leftover isWin would pass
        // the next level without a drag.
        gm->isWin = gm->isLose = false;
        levels->SpawnLevel(i);
        RunFrames(3);
    }
    // Both stay null until Open has run.
    ds::GameManager* gm = nullptr;
    ds::LevelManager* levels = nullptr;
};

// Every level is won by dragging the hand along its solution and letting go over the target, and lost by
// dragging the hand into its first hazard.
TEST_F(DrawStickManLevelsTest, EveryLevelIsWonAlongItsSolutionAndLostInItsFirstHazard) {
    Open();
    const auto& all = ds::RopeLevels();
    ASSERT_EQ(all.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const ds::RopeLevel& level = all[static_cast<size_t>(i)];
        Play(i);
        // DragAlong lifts the finger at the last point, and the win is awaited after that, for up
        // to 10 s.
        DragAlong(level.solution);
        EXPECT_TRUE(RunUntil(gm->isWin, 10.0)) << "level " << i + 1 << " not won";
        EXPECT_FALSE(gm->isLose) << "level " << i + 1;

        // The same template is spawned again, so the losing drag starts from an untouched rope and
        // cleared flags.
        Play(i);
        ASSERT_FALSE(level.hazards.empty());
        // A straight two-point path leads from the hand's start to the hazard's centre. The finger
        // stays down, so the loss has to come from the drag itself and not from letting go.
        DragAlong({level.solution.front(), level.hazards.front().centre}, false);
        EXPECT_TRUE(RunUntil(gm->isLose, 3.0)) << "level " << i + 1 << " not lost";
        EXPECT_FALSE(gm->isWin) << "level " << i + 1;
        // The finger is lifted by hand here because the drag left it down, and the next template
        // begins with a new press.
        ReleasePointer(level.hazards.front().centre);
    }
}

}  // namespace

namespace {

TEST_F(DrawStickManLevelsTest, LevelNumbersWrapOverTheThirtyTemplatesAndTheCameraFitsTallScreens) {
    Open();
    // Shown numbers count from 1 and indices from 0, wrapping at 30: 45 gives (45 - 1) mod 30 =
    // 14, and 61 gives 60 mod 30 = 0.
    const std::pair<int, int> cases[] = {{1, 0}, {30, 29}, {31, 0}, {45, 14}, {61, 0}};
    for (auto [shown, index] : cases) EXPECT_EQ(levels->IndexOf(shown), index) << shown;
    E().screen().width = 900;
    E().screen().height = 1950;
    levels->FixCamera();
    // Both screens keep the same half width of 9 units: 19.5 * 900 / 1950 = 9 here and 16 * 1080 /
    // 1920 = 9 below. The taller screen therefore gets a larger orthographic size instead of a
    // cropped board.
    EXPECT_NEAR(levels->cam->orthographicSize, 19.5f, 1e-3f);
    E().screen().width = 1080;
    E().screen().height = 1920;
    levels->FixCamera();
    EXPECT_NEAR(levels->cam->orthographicSize, 16.0f, 1e-3f);
}

TEST_F(DrawStickManLevelsTest, AHintIsGrantedOnceASecondAndNeverOnADecidedLevel) {
    Open();
    Play(3);
    // Fetched after Play, because SpawnLevel replaces the level instance the controller belongs
    // to.
    auto* controller = levels->currentLevelInstance->GetComponent<ds::LevelController>();
    // On the stored first level the hint shows from the start.
    EXPECT_TRUE(controller->tutorialHint->activeSelf());
    // Hiding the hint by hand makes its return proof that the next call granted it.
    controller->tutorialHint->SetActive(false);
    levels->HintLevelRoutine();
    EXPECT_TRUE(controller->tutorialHint->activeSelf());
    controller->tutorialHint->SetActive(false);
    // A second reward within the cool-down changes nothing.
    RunSeconds(0.5);
    levels->HintLevelRoutine();
    EXPECT_FALSE(controller->tutorialHint->activeSelf());
    // With the 0.5 s before, 1.1 s have passed since the grant. The cool-down is over, so the
    // refusal that follows can come only from the lost level.
    RunSeconds(0.6);
    gm->isLose = true;
    levels->HintLevelRoutine();
    EXPECT_FALSE(controller->tutorialHint->activeSelf());
    gm->isLose = false;
    // No time passes between the refused call and this one, so the grant also shows that a refusal
    // does not start a new cool-down.
    levels->HintLevelRoutine();
    EXPECT_TRUE(controller->tutorialHint->activeSelf());
}

// The rope's own edge lies along the stretch behind the hand, whichever piece that is as the rope wraps
// corners; the other pieces carry no collider.
TEST_F(DrawStickManLevelsTest, TheRopesEdgeFollowsTheStretchBehindTheHandAsItWraps) {
    Open();
    // Looks for the first template whose solution has at least three points, which means a corner
    // to wrap around. At least one template must have such a solution for the search to end.
    int index = 0;
    while (ds::RopeLevels()[static_cast<size_t>(index)].solution.size() < 3) ++index;
    const ds::RopeLevel& level = ds::RopeLevels()[static_cast<size_t>(index)];
    Play(index);
    engine::SceneObject* ropeObj = levels->currentLevelInstance->transform()->Find("Rope")->gameObject();
    auto* rope = ropeObj->GetComponent<engine::Rope>();
    auto* ropeCollider = ropeObj->GetComponent<ds::RopeCollider>();
    ASSERT_NE(ropeCollider, nullptr);
    ASSERT_NE(ropeCollider->edgeCollider2D.get(), nullptr);
    EXPECT_FALSE(ropeCollider->edgeCollider2D->isTrigger());
    int checked = 0, wrapped = 0;
    // The collider stores its points in the rope object's local space, so they are taken to world
    // space before comparing: point 0 with the back end of the first piece, point 1 with its front
    // end.
    auto check = [&] {
        engine::RopePiece* first = rope->firstPiece();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(ropeCollider->startPiece.get(), first);
        EXPECT_EQ(first->edge(), nullptr);
        const auto& points = ropeCollider->edgeCollider2D->points();
        ASSERT_EQ(points.size(), 2u);
        const engine::Transform* t = ropeObj->transform();
        EXPECT_LT(engine::Vector2::Distance(t->TransformPoint({points[0].x, points[0].y, 0}).xy(),
                                            first->backBandPoint().xy()),
                  1e-3f);
        EXPECT_LT(engine::Vector2::Distance(t->TransformPoint({points[1].x, points[1].y, 0}).xy(),
                                            first->frontBandPoint().xy()),
                  1e-3f);
        ++checked;
        // A piece behind the first one means the rope has been split at a corner, so this counts
        // the checks made on a wrapped rope.
        if (first->backPiece()) ++wrapped;
    };
    // The finger is driven by hand instead of through DragAlong, because the edge has to be
    // checked at each corner while the finger is still down.
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, RopeScreen(level.solution[0]));
    RunFrames(2);
    for (size_t i = 1; i < level.solution.size(); ++i) {
        engine::Vector2 a = level.solution[i - 1], b = level.solution[i];
        // Each stretch takes 40 frames whatever its length, with the pointer moved before each
        // frame.
        for (int s = 1; s <= 40; ++s) {
            in.InjectPointerMove(0, RopeScreen(a + (b - a) * (static_cast<float>(s) / 40.0f)));
            RunFrames(1);
        }
        // At rest the edge lies exactly on the stretch the last physics step left.
        RunFrames(20);
        check();
    }
    // These two counts keep the test from passing when no check ran to its end or the rope stayed
    // in one piece.
    EXPECT_GT(checked, 0);
    EXPECT_GT(wrapped, 0) << "the drag never wrapped the rope around a corner";
    ReleasePointer(level.solution.back());
}

}  // namespace
