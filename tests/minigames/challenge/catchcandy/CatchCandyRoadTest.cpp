#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "core/game/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/catchcandy/BoxMoveLeftRight.h"
#include "minigames/challenge/catchcandy/CandyDown.h"
#include "minigames/challenge/catchcandy/CatchCandyManager.h"
#include "minigames/challenge/catchcandy/CatchCandySceneBuilder.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::CatchCandy::CandyDown;
using Challenge::CatchCandy::CatchCandyManager;
using Challenge::CatchCandy::CatchCandySceneBuilder;

class CatchCandyRoadTest : public testsupport::ChallengeTileTest {
protected:
    CatchCandyManager* M() { return CatchCandyManager::Ins.get(); }
    engine::SceneObject* Box() { return M()->moveBoxCatch->pointMove.get(); }
    engine::Vector2 ScreenOf(float x, float y) {
        engine::Vector3 p = M()->moveBoxCatch->camera->WorldToScreenPoint({x, y, 0});
        return {p.x, p.y};
    }
    std::vector<CandyDown*> Falling() {
        std::vector<CandyDown*> out;
        for (CandyDown* c : E().FindObjectsOfType<CandyDown>())
            if (c->gameObject()->activeInHierarchy() &&
                c->transform()->position().y > CatchCandySceneBuilder::kBoxY - 1.5f)
                out.push_back(c);
        std::sort(out.begin(), out.end(), [](CandyDown* a, CandyDown* b) {
            return a->transform()->position().y < b->transform()->position().y;
        });
        return out;
    }
    // Where the box should be: under the lowest candy when it is the one to catch, else as far from it as
    // the track allows, on the side of the next candy to catch.
    float TargetX(bool catchWanted) {
        std::vector<CandyDown*> candies = Falling();
        if (candies.empty()) return Box()->transform()->position().x;
        auto wanted = [catchWanted](CandyDown* c) { return c->isCorrect == catchWanted; };
        float lowest = candies.front()->transform()->position().x;
        if (wanted(candies.front())) return lowest;
        float goal = 0.0f;
        for (CandyDown* c : candies)
            if (wanted(c)) {
                goal = c->transform()->position().x;
                break;
            }
        float best = 0.0f;
        float bestScore = -1e9f;
        for (float x = -5.0f; x <= 5.0f; x += 0.5f) {
            if (std::fabs(x - lowest) < 2.8f) continue;
            float score = -std::fabs(x - goal);
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return best;
    }
    // Holds the box and steers it frame by frame until the condition holds; notes every candy's kind in
    // the order the candies appear.
    bool Steer(bool catchWanted, const std::function<bool()>& until, double maxSeconds) {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, ScreenOf(Box()->transform()->position().x, CatchCandySceneBuilder::kBoxY));
        RunFrames(1);
        bool done = false;
        for (double t = 0; t < maxSeconds && !done; t += kFrame) {
            in.InjectPointerMove(0, ScreenOf(TargetX(catchWanted), CatchCandySceneBuilder::kBoxY));
            RunFrames(1);
            NoteSpawns();
            done = until();
        }
        in.InjectPointerUp(0, ScreenOf(Box()->transform()->position().x, CatchCandySceneBuilder::kBoxY));
        RunFrames(1);
        return done;
    }
    void NoteSpawns() {
        for (CandyDown* c : E().FindObjectsOfType<CandyDown>())
            if (seen_.insert(c->gameObject()->GetInstanceID()).second) order_.push_back(c->isCorrect);
    }
    // The longest run of unwanted candies, not counting the ones before the first wanted candy.
    int LongestUnwantedRun() const {
        int run = 0, longest = 0;
        bool afterWanted = false;
        for (bool correct : order_) {
            if (correct) {
                afterWanted = true;
                run = 0;
            } else if (afterWanted) {
                longest = std::max(longest, ++run);
            }
        }
        return longest;
    }
    std::string Count() { return M()->txtNumCorrect->text(); }
    std::set<int> seen_;
    std::vector<bool> order_;
};

TEST_F(CatchCandyRoadTest, FreePlayIsWonByCatchingTheWantedCandiesAndLostByAnyOther) {
    StartApp();
    ClickTile("catchcandy", "Catch Candy");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(Active("MissionTime"));  // free play runs against the countdown too
    int target = M()->NumMustCorrect();
    EXPECT_GE(target, 5);
    EXPECT_LE(target, 7);
    EXPECT_EQ(Count(), "X " + std::to_string(target));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "catchcandy");
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    // Nothing falls before the first touch; the arrows show until the finger is down.
    RunSeconds(2.0);
    EXPECT_TRUE(E().FindObjectsOfType<CandyDown>().empty());
    EXPECT_TRUE(M()->objTut->activeInHierarchy());

    ASSERT_TRUE(Steer(
        true, [this] { return M()->isGameDone; }, 24.0));
    EXPECT_FALSE(M()->objTut->activeInHierarchy());
    EXPECT_EQ(Count(), "X 0");
    EXPECT_LE(LongestUnwantedRun(), 3);
    EXPECT_FALSE(Active("MissionTime"));
    RunSeconds(1.4);
    EXPECT_FALSE(Active("UIGameWin"));
    RunSeconds(0.2);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);
    ClickTile("catchcandy", "Catch Candy");
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(Steer(
        false, [this] { return M()->isGameDone; }, 24.0));
    EXPECT_EQ(M()->spriteBoxCatch->color.g, 0.0f);  // both box sprites turn red
    EXPECT_EQ(M()->spriteBoxCatch1->color.g, 0.0f);
    // A wanted candy in the stopped box still counts down the text but decides nothing.
    std::string before = Count();
    M()->CatchCorrect(Box()->transform()->position());
    EXPECT_NE(Count(), before);
    RunSeconds(0.4);
    EXPECT_FALSE(Active("UILoseNormal"));
    RunSeconds(0.2);
    EXPECT_TRUE(Active("UILoseNormal"));
    EXPECT_FALSE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_lose", 1, "catchcandy");
}

TEST_F(CatchCandyRoadTest, AChallengeIsWonByCatchesAndLostWhenTheCountdownRunsOutInEitherPlayType) {
    StartApp();
    StartChallengeOf("catchcandy");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->isChallenge);
    int level = GM()->LevelDisplay;
    ASSERT_TRUE(Steer(
        true, [this] { return M()->isGameDone; }, 24.0));
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    // Untouched, nothing falls and the countdown ends the level: one lose screen, one lose event.
    StartChallengeOf("catchcandy");
    RunSeconds(CatchCandySceneBuilder::kCountdownSeconds + 1.5);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);

    // In free play the time-out shows the normal lose screen a second later and reports the level lost.
    ClickTile("catchcandy", "Catch Candy");  // two seconds in already
    RunSeconds(CatchCandySceneBuilder::kCountdownSeconds - 1.5);
    EXPECT_FALSE(Active("UILoseNormal"));
    RunSeconds(1.0);
    EXPECT_TRUE(Active("UILoseNormal"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 2u);
    EXPECT_EQ(loses[1]["params"]["level"], 1);
}

TEST_F(CatchCandyRoadTest, AnUnwantedDrawBecomesTheWantedKindOnceTheAllowanceIsSpent) {
    StartApp();
    ClickTile("catchcandy", "Catch Candy");
    CatchCandyManager* m = M();
    ASSERT_NE(m, nullptr);
    m->numChoose = 2;
    struct Case {
        int allowance;
        int drawn;
        int kind;
        int allowanceAfter;
    };
    const Case cases[] = {
        {0, 1, 2, 4},  // no allowance at the start: the first unwanted draw is forced
        {1, 0, 2, 4}, {2, 3, 3, 1},
        {4, 1, 1, 3}, {3, 2, 2, 3},  // a wanted draw leaves the allowance as it is
    };
    for (const Case& c : cases) {
        m->countNumCorrect = c.allowance;
        EXPECT_EQ(m->NextKind(c.drawn), c.kind) << c.allowance << " " << c.drawn;
        EXPECT_EQ(m->countNumCorrect, c.allowanceAfter) << c.allowance << " " << c.drawn;
    }
}

}  // namespace
