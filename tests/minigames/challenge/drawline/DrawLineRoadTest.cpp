/*
 * Checks the percent rule, then plays levels in which a held finger sets the height of a bar and
 * letting go pours that length along one or two circles. Wanted heights are turned into screen
 * positions by sampling the canvas, so the drags do not depend on its scale. After the release the
 * tests wait for the end state before they read the filled lines, and later the saved level and
 * the result screen. One test wins a challenge; the other loses the twelfth level in free play and
 * wins it after a restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/drawline/LevelController.h"
#include "minigames/challenge/drawline/LevelDraw1Circle.h"
#include "minigames/challenge/drawline/LevelManagerDraw.h"
#include "minigames/challenge/drawline/MoveAroundCircle.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::DrawLine::LevelController;
using Challenge::DrawLine::LevelManagerDraw;

TEST(DrawLineRulesTest, TheResultWinsFrom99To102PercentAndTheLevelsCycle) {
    struct Case {
        float percent;
        bool win;
    } cases[] = {{99.0f, true},   {102.0f, true},   {100.0f, true},
                 {98.99f, false}, {102.01f, false}, {0.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(LevelController::IsWinPercent(c.percent), c.win) << c.percent;
    EXPECT_EQ(LevelController::FormatPercent(99.456f), "99.46%");
    EXPECT_EQ(LevelManagerDraw::NextLevel(11), 12);
    EXPECT_EQ(LevelManagerDraw::NextLevel(12), 1);
}

class DrawLineRoadTest : public testsupport::ChallengeTileTest {
protected:
    // The sampling and the drag share this x, so only the height differs between them.
    static constexpr float kFingerX = 300;
    LevelController* C() { return Find<LevelController>(); }
    // The screen y whose canvas point lies `height` above the bar base.
    float ScreenYFor(LevelController* c, float height) {
        const engine::RectTransform* parent = c->transFinger->parentRectTransform();
        engine::Vector2 a, b;
        // Two screen heights 1000 pixels apart are converted to canvas points, and the wanted
        // height is found on the straight line between them. If they give -200 and 300 and the
        // wanted point is 50, the result is 400 + 250 / 500 * 1000 = 900. This works whichever way
        // the axes run.
        engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, {kFingerX, 400}, nullptr, a);
        engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, {kFingerX, 1400}, nullptr, b);
        float want = c->transParentBar->anchoredPosition().y + height;
        return 400 + (want - a.y) / (b.y - a.y) * 1000;
    }
    // Holds the finger down, drags it to the bar height and lets go.
    void DragBarTo(LevelController* c, float height) {
        // The frames after the press and the move let the bar follow the finger before it is let
        // go. The release uses the same point as the move, so it does not change the height again.
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {kFingerX, 1000});
        RunFrames(2);
        in.InjectPointerMove(0, {kFingerX, ScreenYFor(c, height)});
        RunFrames(3);
        in.InjectPointerUp(0, {kFingerX, ScreenYFor(c, height)});
        RunFrames(1);
    }
};

TEST_F(DrawLineRoadTest, AChallengeBarOfTheOutlinesLengthWinsAndTheNextLevelIsSaved) {
    StartApp();
    StartChallengeOf("drawline");
    LevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_EQ(c->txtPercent->text(), "0%");
    // The length is pi times a diameter of 300, about 942.5.
    EXPECT_NEAR(c->totalHeightTarget, 300 * 3.14159265f, 0.1f);  // the first level's circle
    DragBarTo(c, c->totalHeightTarget);
    EXPECT_EQ(c->gameState, Challenge::DrawLine::GameState::FILL_BALL);
    // The tolerance of 1 allows 99 to 101, which lies inside the winning range, so a drag that
    // passes here also wins.
    EXPECT_NEAR(c->percent, 100.0f, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return c->gameState == Challenge::DrawLine::GameState::END_GAME; }, 5.0));
    EXPECT_EQ(c->txtPercent->text(), LevelController::FormatPercent(c->percent));
    EXPECT_NEAR(c->imgLine1->fillAmount(), 1.0f, 0.02f);  // the pour ran the whole circle
    EXPECT_TRUE(dynamic_cast<Challenge::DrawLine::LevelDraw1Circle*>(c) != nullptr);
    // The win comes a second after the pour and keeps the next level at once; its screen 1.5 s later.
    RunSeconds(1.1);
    EXPECT_EQ(E().prefs().GetInt("currentLevelDraw", 0), 2);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(1.7);
    EXPECT_TRUE(Active("UIGameWin"));
    HomeFrom("UIGameWin");
}

TEST_F(DrawLineRoadTest, AFreePlayBarTooShortOrOfNoHeightLosesAndTheLevelStaysAfterARestart) {
    // Saved before the app starts, so the scene opens on the last level, where the wrap to 1 can
    // be seen.
    E().prefs().SetInt("currentLevelDraw", 12);
    StartApp();
    ClickTile("drawline", "Circle Length");
    LevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(Active("MissionTime"));
    // A bar pushed down below its base has no height: it drains at once with 0 %.
    DragBarTo(c, -50);
    EXPECT_EQ(c->gameState, Challenge::DrawLine::GameState::END_GAME);
    // The two decimals show that the result was written at the end; the text before a drag is a
    // plain 0%.
    EXPECT_EQ(c->txtPercent->text(), "0.00%");
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UILoseNormal"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["level"], 12);
    ExpectOneEvent("corvid_level_lose", 12, "drawline");
    // A loss must leave the saved level alone, so the restart below opens the same one.
    EXPECT_EQ(E().prefs().GetInt("currentLevelDraw", 0), 12);
    HomeFromBar();

    RestartApp();
    StartApp();
    ClickTile("drawline", "Circle Length");
    c = C();
    ASSERT_NE(c, nullptr);
    // The twelfth level is two circles; winning it starts the cycle again.
    EXPECT_EQ(c->shape, LevelController::Shape::TwoCircles);
    // Its runner goes once around the second circle and then stays on the first.
    auto* runner = Find<Challenge::DrawLine::MoveAroundCircle>();
    ASSERT_NE(runner, nullptr);
    RunSeconds(5.0);
    EXPECT_EQ(runner->phase, Challenge::DrawLine::MovePhase::Phase_3);
    // The runner's distance from the first circle's centre must equal that circle's radius, which
    // shows that it ended on the first circle and not on the second.
    engine::Vector2 at = runner->movingObject->anchoredPosition();
    engine::Vector2 centre = runner->circleImage1->anchoredPosition();
    EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), runner->radius1, 0.5f);
    DragBarTo(c, c->totalHeightTarget);
    ASSERT_TRUE(RunUntil([&] { return c->gameState == Challenge::DrawLine::GameState::END_GAME; }, 5.0));
    // The second line is filled to its end, so the pour covered both circles.
    EXPECT_NEAR(c->imgLine2->fillAmount(), 1.0f, 0.02f);
    RunSeconds(2.8);
    EXPECT_TRUE(Active("UIGameWin"));
    // The win is logged under the level just played, 12, while the saved level has already moved
    // on to 1.
    ExpectOneEvent("corvid_level_win", 12);
    EXPECT_EQ(E().prefs().GetInt("currentLevelDraw", 0), 1);
}

}  // namespace
