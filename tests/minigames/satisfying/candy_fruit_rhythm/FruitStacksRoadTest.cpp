#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/candy_fruit_rhythm/Fruit.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/Stick.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Parvand::Game9::LevelManager;
using Parvand::Game9::Stick;

class FruitStacksRoadTest : public testsupport::ChallengeTileTest {
protected:
    LevelManager* M() { return Find<LevelManager>(); }
    // Stick i on screen: the sticks stand 2 units apart around the middle, 96 pixels a unit.
    static engine::Vector2 StickAt(int i) { return {540.0f + 192.0f * static_cast<float>(i - 2), 600.0f}; }
    void TapStick(int i) {
        TapWorld(StickAt(i));
        RunSeconds(0.35);
    }
    std::vector<int> Levels(int stick) {
        std::vector<int> out;
        Parvand::Game9::FruitGroup& g = M()->listStick[static_cast<size_t>(stick)]->Group();
        for (int i = 0; i < g.Count(); ++i) out.push_back(g.GetFruit(i)->GetLevel());
        return out;
    }
    // Piles the shortest stack onto the tallest other one until a stick overflows.
    void PileUntilLost() {
        for (int move = 0; move < 400 && !M()->isDoneGame; ++move) {
            int from = -1, to = -1;
            for (int i = 0; i < 5; ++i) {
                int n = static_cast<int>(Levels(i).size());
                if (n > 0 && (from < 0 || n < static_cast<int>(Levels(from).size()))) from = i;
            }
            for (int i = 0; i < 5; ++i)
                if (i != from && (to < 0 || Levels(i).size() > Levels(to).size())) to = i;
            TapStick(from);
            TapStick(to);
            RunSeconds(0.5);
        }
    }
};

// Merges judged on authored stacks, each played by one lift and drop with the pointer: a run of any
// length gives one fruit a level up, a new fruit merges on with an equal run below it, and a run under a
// different fruit stays.
TEST_F(FruitStacksRoadTest, ARunOfThreeOrMoreMergesIntoOneFruitAndTheNewFruitChainsIntoTheRunBelow) {
    StartApp();
    ClickTile(LevelManager::kWord, LevelManager::kTitle);
    LevelManager* m = M();
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* what;
        std::vector<int> target, moved, after;
    };
    const Case cases[] = {
        {"three", {0, 0}, {0}, {1}},
        {"five", {0, 0, 0}, {0, 0}, {1}},
        {"chained", {1, 1, 0, 0}, {0}, {2}},
        {"chained twice", {2, 2, 1, 1, 0, 0}, {0}, {3}},
        {"chain stops at a different fruit", {3, 1, 1, 0, 0}, {0}, {3, 2}},
        {"two are no run", {1, 0}, {0}, {1, 0, 0}},
        {"a run under another fruit stays", {0, 0, 1}, {0}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        for (auto& stick : m->listStick) {
            Parvand::Game9::FruitGroup& g = stick->Group();
            for (int i = 0; i < g.Count(); ++i) g.GetFruit(i)->DeSpawn();
            g.Clear();
        }
        auto fill = [&](int stick, const std::vector<int>& levels) {
            Stick* s = m->listStick[static_cast<size_t>(stick)].get();
            for (int level : levels) {
                Parvand::Game9::Fruit* f = m->GetNewFruit();
                f->SetLevel(level);
                s->Group().AddFruit(f);
            }
            s->UpdatePosition(true);
        };
        fill(1, c.target);
        fill(3, c.moved);
        m->turnCounter = 0;
        engine::AudioSystem& audio = E().System<engine::AudioSystem>();
        audio.ClearLog();
        TapStick(3);
        TapStick(1);
        // A level-up bursts from the merged fruit.
        bool burst = false;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            Parvand::Game9::FruitGroup& g = m->listStick[1]->Group();
            for (int i = 0; i < g.Count(); ++i) burst = burst || g.GetFruit(i)->fxSpawn->IsAlive();
        }
        EXPECT_EQ(Levels(1), c.after) << c.what;
        EXPECT_EQ(burst, c.after.size() < c.target.size() + c.moved.size()) << c.what;
        // A merge plays its own effect, not the pick-up's.
        EXPECT_EQ(audio.CountStarts("FruitStacks_Merge") > 0, burst) << c.what;
        EXPECT_TRUE(Levels(3).empty()) << c.what;
        EXPECT_FALSE(m->isDoneGame) << c.what;
    }
}

TEST_F(FruitStacksRoadTest, FreePlayMergesRunsKeepsTheBestFruitAndAnOverflowIsALossWithNoWinAfterIt) {
    StartApp();
    ClickTile(LevelManager::kWord, LevelManager::kTitle);
    LevelManager* m = M();
    ASSERT_NE(m, nullptr);
    // On the 9:16 screen the aspect factor is 1: the board keeps its authored size and spacing.
    EXPECT_NEAR(m->FruitSize, 1.3f, 1e-4f);
    EXPECT_NEAR(m->StickOffset, 1.5f, 1e-4f);
    EXPECT_TRUE(Active("ObjHighscore"));
    EXPECT_FALSE(Active("ObjTarget"));
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_EQ(m->txtHighscore->text(), "1");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Levels(i), (std::vector<int>{0, 0})) << i;
    EXPECT_TRUE(Active("ObjTut1"));

    // A run of two dropped on two equal fruits merges into one fruit a level up, whatever the run length.
    TapStick(0);
    EXPECT_TRUE(m->isSomeoneClicked);
    EXPECT_TRUE(Levels(0).empty());
    EXPECT_TRUE(Active("ObjTut2"));
    TapStick(1);
    RunSeconds(0.5);
    EXPECT_FALSE(Active("ObjTut2"));
    EXPECT_EQ(Levels(1), (std::vector<int>{1}));
    EXPECT_EQ(E().prefs().GetInt("Highscore", 0), 1);
    EXPECT_EQ(m->txtHighscore->text(), "2");
    // An empty stick lifts nothing; dropping back on the source counts no move.
    TapStick(0);
    EXPECT_FALSE(m->isSomeoneClicked);
    TapStick(2);
    TapStick(2);
    EXPECT_EQ(m->turnCounter, 1);
    EXPECT_EQ(Levels(2), (std::vector<int>{0, 0}));

    // The third move previews a row, the fourth drops it: one fruit per stick, all below numValueMax.
    TapStick(3);
    TapStick(0);
    TapStick(4);
    TapStick(3);
    EXPECT_EQ(m->turnCounter, 3);
    EXPECT_EQ(m->fallGroup.Count(), 5);
    TapStick(2);
    TapStick(4);
    RunSeconds(1.0);
    EXPECT_EQ(m->turnCounter, 0);
    EXPECT_EQ(m->fallGroup.Count(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_GE(Levels(i).size(), 1u) << i;

    PileUntilLost();
    ASSERT_TRUE(m->isDoneGame);
    int highest = 0;
    for (int i = 0; i < 5; ++i) {
        auto l = Levels(i);
        if (!l.empty()) highest = std::max(highest, *std::max_element(l.begin(), l.end()));
    }
    EXPECT_LE(highest, 7);
    // Once the game is over a warning flash no longer turns a fruit back to white.
    Parvand::Game9::Fruit* flashed = nullptr;
    for (int i = 0; i < 5 && !flashed; ++i)
        if (M()->listStick[static_cast<size_t>(i)]->Group().Count() > 0)
            flashed = M()->listStick[static_cast<size_t>(i)]->Group().GetFruit(0);
    ASSERT_NE(flashed, nullptr);
    flashed->WarningRed();
    RunSeconds(0.5);
    EXPECT_LT(flashed->spriteRenderer->color.g, 0.5f);
    RunSeconds(0.7);
    EXPECT_TRUE(Active("UILoseNormal"));
    int best = E().prefs().GetInt("Highscore", 0);
    EXPECT_GE(best, 1);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], LevelManager::kWord);
    EXPECT_EQ(loses[0]["params"]["level"], 1);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    engine::UiDriver(E()).Click("ChallengeCanvas/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());

    // Leaving a running game is its win; the best fruit is shown after a restart.
    RestartApp();
    StartApp();
    ClickTile(LevelManager::kWord, LevelManager::kTitle);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->txtHighscore->text(), std::to_string(best + 1));
    HomeFromBar();
    ExpectOneEvent("corvid_level_win", 1);
}

// On a taller screen the board shrinks by 16:9 times the screen's width over its height, spacing included.
TEST_F(FruitStacksRoadTest, ATallerScreenShrinksTheBoardByItsAspect) {
    StartApp();
    E().screen().width = 1080;
    E().screen().height = 2400;
    ClickTile(LevelManager::kWord, LevelManager::kTitle);
    LevelManager* m = M();
    ASSERT_NE(m, nullptr);
    const float k = 1.7777778f * 1080.0f / 2400.0f;
    EXPECT_NEAR(m->FruitSize, 1.3f * k, 1e-4f);
    EXPECT_NEAR(m->StickOffset, 1.5f * k, 1e-4f);
    EXPECT_NEAR(m->transform()->localScale().x, k, 1e-4f);
}

TEST_F(FruitStacksRoadTest, ChallengeAsksForATargetFruitAndTheCountdownLoses) {
    StartApp();
    StartChallengeOf(LevelManager::kWord);
    LevelManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Active("ObjTarget"));
    EXPECT_FALSE(Active("ObjHighscore"));
    EXPECT_TRUE(Active("MissionTime"));
    int record = GM()->GetValueLevel();
    if (record == -1)
        EXPECT_TRUE(m->numTarget == 3 || m->numTarget == 4) << m->numTarget;
    else
        EXPECT_EQ(m->numTarget, record);
    EXPECT_EQ(m->textTarget->text(), std::to_string(m->numTarget + 1));
    // A short target here: one merge reaches it.
    m->numTarget = 1;
    int level = GM()->LevelDisplay;
    TapStick(0);
    TapStick(1);
    RunSeconds(0.5);
    EXPECT_TRUE(m->isDoneGame);
    EXPECT_FALSE(Active("MissionTime"));
    RunSeconds(2.2);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    EXPECT_EQ(E().prefs().GetInt("Highscore", 0), 0);
    HomeFrom("UIGameWin");

    StartChallengeOf(LevelManager::kWord);
    m = M();
    ASSERT_NE(m, nullptr);
    RunSeconds(121.0);
    EXPECT_TRUE(m->isDoneGame);
    TapStick(0);
    EXPECT_FALSE(m->isSomeoneClicked);
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameLose"));
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

}  // namespace
