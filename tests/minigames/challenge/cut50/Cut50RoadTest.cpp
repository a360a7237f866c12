/*
 * Plays two variants of one cutting scene from opening to result screen: a vertical cut into
 * halves and a horizontal cut by weight. The fixture runs the engine's own splitter on the item's
 * outline and bisects for the position that gives a wanted share, then drags the knife there with
 * injected pointer events and presses the button. The helpers go through the manager singleton, so
 * a scene must be open before they are used. The waits fall on either side of two moments, the
 * verdict that changes the saved values and the later result screen, and restarts show which
 * values last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/cut50/Cut50Manager.h"
#include "minigames/challenge/cut50/Cut50SceneBuilder.h"
#include "minigames/challenge/cut50/KnifeMoveLeftRight.h"
#include "minigames/challenge/cut50/KnifeMoveUpDown.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::Cut50::Cut50Manager;
using Challenge::Cut50::Cut50SceneBuilder;
using engine::Vector2;

class Cut50RoadTest : public testsupport::ChallengeTileTest {
protected:
    // Looked up again on each call because the tests leave the scene and reopen it, so a manager
    // kept from an earlier visit would be stale.
    Cut50Manager* M() { return Cut50Manager::Ins.get(); }
    engine::Camera* Cam() {
        // Each variant moves the knife with its own component, which holds its own camera, so the
        // screen positions must come from the one in use.
        return M()->isCutMeat ? M()->moveUpDown->camera.get() : M()->moveLeftRight->camera.get();
    }
    Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 p = Cam()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The item's outline in world units (the item is neither turned nor scaled).
    std::vector<Vector2> WorldOutline() {
        std::vector<Vector2> out;
        engine::Vector3 at = M()->objCut->transform()->position();
        for (Vector2 p : engine::SpriteCutter::Outline(M()->objCut.get()))
            out.push_back({p.x + at.x, p.y + at.y});
        return out;
    }
    // The share of the outline on the low side (left, or below) of a straight cut at c.
    double LowShare(double c, bool across) {
        std::vector<Vector2> poly = WorldOutline();
        float fc = static_cast<float>(c);
        // The line runs from -100 to 100, far beyond the -6 to 6 that CutAt searches, so it
        // crosses the whole item instead of ending inside it.
        Vector2 a = across ? Vector2{-100, fc} : Vector2{fc, 100};
        Vector2 b = across ? Vector2{100, fc} : Vector2{fc, -100};
        auto parts = engine::SpriteCutter::Split(poly, a, b);
        // The order of the splitter's two parts is not relied on. A straight cut leaves the points
        // of one part on the low side of c and those of the other on the high side, so a plain
        // average of the points tells them apart. An empty part gives 0 to avoid dividing by zero.
        auto mean = [across](const std::vector<Vector2>& part) {
            double s = 0;
            for (Vector2 p : part) s += across ? p.y : p.x;
            return part.empty() ? 0.0 : s / static_cast<double>(part.size());
        };
        double whole = std::fabs(engine::SpriteCutter::Area(poly));
        int low = mean(parts[0]) < mean(parts[1]) ? 0 : 1;
        // Fewer than three points means the line missed the item. The sign of c then decides: -6
        // gives 0 and 6 gives 1, which keeps the share rising with c for the bisection. This holds
        // for an item that lies across the origin.
        if (parts[0].size() < 3 || parts[1].size() < 3) return c < 0 ? 0.0 : 1.0;
        return std::fabs(engine::SpriteCutter::Area(parts[static_cast<size_t>(low)])) / whole;
    }
    // Where a cut leaves the wanted share on the low side.
    double CutAt(double share, bool across) {
        // The share grows as the cut moves right or up, so halving the range closes in on the
        // wanted one. For 0.5, if the cut at 0 leaves 0.3 on the low side, the range becomes 0 to
        // 6 and the next try is 3. Sixty halvings shrink the width of 12 far below float
        // precision.
        double lo = -6, hi = 6;
        for (int i = 0; i < 60; ++i) {
            double mid = (lo + hi) / 2;
            (LowShare(mid, across) < share ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
    // Drags the knife with the pointer to the position and presses CUT.
    void DragAndCut(float to) {
        engine::Input& in = engine::Input::Of(E());
        engine::Vector3 knife = M()->pointKnife->transform()->position();
        // Only the axis that the variant cuts along changes; the other keeps the knife's own
        // coordinate, so the drag is straight.
        engine::Vector3 target =
            M()->isCutMeat ? engine::Vector3{knife.x, to, 0} : engine::Vector3{to, knife.y, 0};
        in.InjectPointerDown(0, ScreenOf(knife));
        RunFrames(1);
        // The pointer travels in tenths with a frame after each, so the knife gets a steady drag
        // and not one jump. For a distance of 2 each step is 0.2, and the tenth lands on the
        // target itself.
        for (int i = 1; i <= 10; ++i) {
            float f = static_cast<float>(i) / 10.0f;
            in.InjectPointerMove(0, ScreenOf(knife + (target - knife) * f));
            RunFrames(1);
        }
        in.InjectPointerUp(0, ScreenOf(target));
        RunFrames(1);
        // A knife that stopped short is reported here, before it can show up later as a puzzling
        // percentage.
        engine::Vector3 now = M()->pointKnife->transform()->position();
        EXPECT_NEAR(M()->isCutMeat ? now.y : now.x, to, 0.02f);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(Click("BtnCut"));
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click("ChallengeCanvas/" + path); }
    // Levels count from 1 and the challenge list repeats. With ten entries and the word at index 3
    // the level starts at 4; if four levels are already recorded it moves on to 14, the same
    // challenge in the next round. The closing check for -1 confirms that this level has no
    // recorded value yet.
    void StartChallengePastRecord(const std::string& word) {
        const auto& list = GM()->listChallenge;
        auto at = std::find(list.begin(), list.end(), EntryIndex(word));
        ASSERT_NE(at, list.end());
        int level = static_cast<int>(at - list.begin()) + 1;
        while (level <=
               static_cast<int>(Pelican::PlayerDataManager::Instance()->dataLevel->indexLevel.size()))
            level += static_cast<int>(list.size());
        GM()->LevelDisplay = level;
        GM()->StartChallenge();
        RunSeconds(2.0);
        ASSERT_EQ(GM()->GetValueLevel(), -1);
    }
};

// Items count from 0 and logged levels from 1: item 2 is logged as level 3, its win saves index 3,
// and after the restart the scene opens on that item, whose loss is logged as level 4.
TEST_F(Cut50RoadTest, AHalfCutOfTheChosenItemWinsBetween48And52PercentAndTheNextItemWaitsAfterARestart) {
    StartApp();
    ClickTile("cut50", "Cut In Half");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->objCut->name(), "Item_Bread");
    EXPECT_TRUE(Active("ObjTut"));
    EXPECT_FALSE(Active("MissionTime"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "cut50");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    // Free play has no clock: the hidden countdown never ends it.
    RunSeconds(Cut50SceneBuilder::kCountdownSeconds + 2);
    EXPECT_FALSE(M()->isGameDone);

    // The item is changed before the cut, and the change logs a new start event, so the last event
    // is the one to read.
    ASSERT_TRUE(Click("PickerPanel/Holder/UIChooseItem/Item2/BtnChoose"));
    RunFrames(2);
    EXPECT_EQ(M()->objCut->name(), "Item_Fish");
    ASSERT_FALSE(Events("corvid_level_start").empty());
    EXPECT_EQ(Events("corvid_level_start").back()["params"]["level"], 3);
    DragAndCut(static_cast<float>(CutAt(0.5, false)));
    EXPECT_FALSE(Active("ObjTut"));
    // Once the cut runs the item row changes nothing.
    ASSERT_TRUE(Click("PickerPanel/Holder/UIChooseItem/Item0/BtnChoose"));
    RunSeconds(0.5);
    ASSERT_NE(M()->objAll1, nullptr);
    ASSERT_NE(M()->objAll2, nullptr);
    EXPECT_EQ(M()->objAll1->name(), "Item_Fish_2");  // the cutter's second piece is the left one here
    EXPECT_EQ(GM()->numChooseHorizontal, 2);         // the row went back to the item being cut
    EXPECT_LT(M()->objAll1->transform()->position().x, M()->objAll2->transform()->position().x);
    RunSeconds(2.2);
    // The piece's mass holds its share of the whole, so 0.5 reads as 50. The second label is the
    // remainder from 100, not a truncation of its own: a share of 0.499 shows 49% and 51%.
    int p = Cut50Manager::Percent(M()->objAll1->GetComponent<engine::Rigidbody2D>()->mass());
    EXPECT_GE(p, 48);
    EXPECT_LE(p, 52);
    EXPECT_EQ(M()->txt1->text, std::to_string(p) + "%");
    EXPECT_EQ(M()->txt2->text, std::to_string(100 - p) + "%");
    // The next item is kept at the verdict, before the win screen.
    EXPECT_FALSE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("index_cut_50", 0), 3);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("TutCutMeat", 0), 0);  // only a meat win ends the hint
    ExpectOneEvent("corvid_level_win", 3);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    ClickTile("cut50", "Cut In Half");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->objCut->name(), "Item_Cake");
    EXPECT_TRUE(Active("ObjTut"));
    // A share of 0.3 loses whichever piece is judged, since 30 and 70 both lie outside 48 to 52.
    DragAndCut(static_cast<float>(CutAt(0.3, false)));
    RunSeconds(2.5);
    EXPECT_FALSE(Active("UILoseNormal"));
    RunSeconds(0.6);
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 4, "cut50");
}

TEST_F(Cut50RoadTest, AChallengeHalfCutMovesItsOwnLevelOnAndTheCountdownEndsAnotherUncut) {
    StartApp();
    // The challenge keeps its progress under its own key and counts items from 1, so 5 opens the
    // last item and a win must wrap to 1.
    E().prefs().SetInt("currentLevelCut50", 5);
    StartChallengePastRecord("cut50");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->objCut->name(), "Item_Carrot");
    EXPECT_FALSE(Active("PickerPanel"));
    EXPECT_TRUE(Active("MissionTime"));
    // Read after the start, because the helper itself sets the displayed level.
    int level = GM()->LevelDisplay;
    DragAndCut(static_cast<float>(CutAt(0.5, false)));
    RunSeconds(4.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("currentLevelCut50", 0), 1);  // past the fifth item: the first again
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    // A challenge win raises the level but logs no win event here, unlike the free play win.
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    StartChallengePastRecord("cut50");
    EXPECT_EQ(M()->objCut->name(), "Item_Bread");
    // Nothing is cut, so the countdown alone ends the game. The extra 1.5 seconds leave room for
    // the lose screen, and the saved item stays at 1 because it was not won.
    RunSeconds(Cut50SceneBuilder::kCountdownSeconds + 1.5);
    EXPECT_TRUE(M()->isGameDone);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_EQ(E().prefs().GetInt("currentLevelCut50", 0), 1);
}

TEST_F(Cut50RoadTest, TheMeatTargetHoldsUntilACutOfThatManyWholeKilogramsWinsIt) {
    StartApp();
    ClickTile("cutmeat", "Cut Meat");
    ASSERT_NE(M(), nullptr);
    // The target exists only once the scene has opened, so it is read from the preferences after
    // the click and not chosen by the test.
    int target = E().prefs().GetInt("ChangeCutMeat", 0);
    ASSERT_GE(target, 1);
    ASSERT_LE(target, 5);
    EXPECT_EQ(M()->txtTarget->text(), std::to_string(target) + "KG");
    EXPECT_TRUE(Active("ObjTut"));
    ASSERT_FALSE(Events("corvid_level_start").empty());
    EXPECT_EQ(Events("corvid_level_start").back()["params"]["level"], 1);
    // A cut whose lower piece weighs a kilogram off the target loses, and the target stays.
    int wrong = target < 5 ? target + 1 : target - 1;
    double share = (wrong + 0.5) / Cut50SceneBuilder::kMeatKilograms;
    DragAndCut(static_cast<float>(CutAt(share, true)));
    RunSeconds(1.0);
    // Which of the two pieces is the lower one is not assumed but read from their heights.
    engine::SceneObject* lower =
        M()->objAll1->transform()->position().y < M()->objAll2->transform()->position().y
            ? M()->objAll1.get()
            : M()->objAll2.get();
    // The collider's closest point to a spot far below is its underside, so this checks the height
    // at which the fallen piece rests.
    EXPECT_NEAR(lower->GetComponent<engine::Collider2D>()->ClosestPoint({0, -100}).y, -8.1f, 0.05f);
    RunSeconds(1.7);
    EXPECT_EQ(M()->txt1->text, std::to_string(wrong));
    EXPECT_TRUE(Active("UILoseNormal"));
    EXPECT_EQ(E().prefs().GetInt("ChangeCutMeat", 0), target);
    ExpectOneEvent("corvid_level_lose", 1);
    HomeFromBar();

    RestartApp();
    StartApp();
    ClickTile("cutmeat", "Cut Meat");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->txtTarget->text(), std::to_string(target) + "KG");
    DragAndCut(static_cast<float>(CutAt((target + 0.5) / Cut50SceneBuilder::kMeatKilograms, true)));
    RunSeconds(2.8);
    EXPECT_EQ(M()->txt1->text, std::to_string(target));
    EXPECT_FALSE(Active("UIGameWin"));
    // The default of -1 tells a stored 0 from a missing key: the win must write 0, which makes the
    // next visit choose a new target.
    EXPECT_EQ(E().prefs().GetInt("ChangeCutMeat", -1), 0);
    EXPECT_EQ(E().prefs().GetInt("TutCutMeat", 0), 1);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    HomeFrom("UIGameWin");
    // A new target next time, and no hint in either variant.
    ClickTile("cutmeat", "Cut Meat");
    EXPECT_NE(E().prefs().GetInt("ChangeCutMeat", 0), 0);
    EXPECT_FALSE(Active("ObjTut"));
}

// The knife waits where a cut never wins: for every item of the half cut, and for every meat target.
TEST_F(Cut50RoadTest, ACutWhereTheKnifeWaitsNeverWins) {
    StartApp();
    ClickTile("cut50", "Cut In Half");
    ASSERT_NE(M(), nullptr);
    // The waiting position is read once and tried on each item in turn. The loop checks the rule
    // on computed shares only; the real cut after it confirms the result in play for the first
    // item.
    float x = M()->pointKnife->transform()->position().x;
    for (int n = 0; n < static_cast<int>(M()->objCutOrigins.size()); ++n) {
        M()->ChangeItem(n);
        RunFrames(1);
        SCOPED_TRACE(M()->objCut->name());
        EXPECT_FALSE(Cut50Manager::IsHalf(Cut50Manager::Percent(static_cast<float>(LowShare(x, false)))));
    }
    M()->ChangeItem(0);
    RunFrames(1);
    ASSERT_TRUE(Click("BtnCut"));
    RunSeconds(3.5);
    EXPECT_TRUE(Active("UILoseNormal"));
    EXPECT_FALSE(Active("UIGameWin"));
    GM()->LoadHome();
    RunSeconds(1.5);

    ClickTile("cutmeat", "Cut Meat");
    // A fatal failure inside ClickTile would end only that helper, so it is checked here before
    // the manager is used.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(M()->isCutMeat);
    int weight = Cut50Manager::Whole(LowShare(M()->pointKnife->transform()->position().y, true) *
                                     Cut50SceneBuilder::kMeatKilograms);
    // Targets run from 1 to 5, so a weight outside that range loses whichever target was drawn.
    EXPECT_TRUE(weight < 1 || weight > 5) << weight;
    ASSERT_TRUE(Click("BtnCut"));
    RunSeconds(3.5);
    // The game must show the weight the fixture computed, which also ties LowShare to the game's
    // own cut.
    EXPECT_EQ(M()->txt1->text, std::to_string(weight));
    EXPECT_TRUE(Active("UILoseNormal"));
}

// Truncation, not rounding, decides the edges: 0.499 counts as 49 and 0.5299 still wins as 52. As
// a float 0.48 is stored slightly below its value, so the case also shows that the multiplication
// does not drop it to 47.
TEST(Cut50Rules, SharesAndWeightsAreTruncatedToWholeNumbersBeforeTheyAreJudged) {
    struct Case {
        float share;
        int percent;
        bool half;
    };
    const Case cases[] = {{0.48f, 48, true},  {0.52f, 52, true},  {0.47f, 47, false},
                          {0.53f, 53, false}, {0.499f, 49, true}, {0.5299f, 52, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cut50Manager::Percent(c.share), c.percent) << c.share;
        EXPECT_EQ(Cut50Manager::IsHalf(Cut50Manager::Percent(c.share)), c.half) << c.share;
    }
    EXPECT_EQ(Cut50Manager::Whole(2.9f), 2);
    EXPECT_EQ(Cut50Manager::Whole(3.0f), 3);
}

}  // namespace
