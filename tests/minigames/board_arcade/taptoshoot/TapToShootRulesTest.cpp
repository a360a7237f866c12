/*
 * Checks the scoring and result rules on hand-made objects in an empty scene, with no sight and no
 * real shots. The fixture makes one game manager, and the tests make targets and zones that report
 * to it through its isWin and isLose flags. Scoring sets these flags at once, while the manager
 * acts on them when a frame runs, so it matters where a test runs frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/ScoreArena.h"
#include "minigames/board_arcade/taptoshoot/TargetScore.h"
#include "tests/support/EngineFixture.h"

namespace tts = TapToShoot::SamoLD;

namespace {

class TapToShootRulesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = LoadScene("Rules", [](engine::Scene&) {});
        gm_ = scene_->CreateObject("GameManager")->AddComponent<tts::GameManager>();
        gm_->loseText = scene_->CreateObject("LoseText");
        // Hidden at the start, so that a test can tell whether a loss has shown it.
        gm_->loseText->SetActive(false);
        RunFrames(1);
    }
    tts::TargetScore* Target(int scoreTarget, int labels) {
        engine::SceneObject* o = scene_->CreateObject("Target");
        auto* t = o->AddComponent<tts::TargetScore>();
        t->scoreTarget = scoreTarget;
        // The labels set how many shots a target allows: with three, a third shot that leaves the
        // goal unmet loses.
        for (int i = 0; i < labels; ++i)
            t->textListScore.emplace_back(o->CreateChild("L")->AddComponent<engine::Text>());
        return t;
    }
    engine::Scene* scene_ = nullptr;
    tts::GameManager* gm_ = nullptr;
};

TEST_F(TapToShootRulesTest, ScoringShotsWinOnReachingTheTargetAndLoseWhenTheLabelsRunOut) {
    struct Case {
        const char* name;
        int scoreTarget;
        std::vector<int> shots;
        bool win, lose;
    };
    // Each target has three labels. 10 + 5 + 10 = 25 passes 20 and wins, 5 + 5 + 5 = 15 with no
    // label left loses, and two shots of 5 leave a label free, so neither flag is set. Three shots
    // worth 0 win against a goal of 3.
    const Case cases[] = {
        {"10, 5, 10 reach 20 on the third", 20, {10, 5, 10}, true, false},
        {"5, 5, 5 fall short", 20, {5, 5, 5}, false, true},
        {"zones worth 0 count the target down", 3, {0, 0, 0}, true, false},
        {"two shots of three still open", 20, {5, 5}, false, false},
    };
    for (const Case& c : cases) {
        // The cases share one manager, so a flag left from one case would spoil the next. No frame
        // runs inside the loop, so the flags are read just as scoring left them.
        gm_->isWin = gm_->isLose = false;
        tts::TargetScore* t = Target(c.scoreTarget, 3);
        for (int s : c.shots) t->UpdateScore(s);
        EXPECT_EQ(gm_->isWin, c.win) << c.name;
        EXPECT_EQ(gm_->isLose, c.lose) << c.name;
        EXPECT_EQ(t->textListScore[0]->text(), std::to_string(c.shots[0])) << c.name;
    }
}

TEST_F(TapToShootRulesTest, AWinAndALossInOneFrameEndAsAWin) {
    gm_->isWin = true;
    gm_->isLose = true;
    RunFrames(1);
    EXPECT_TRUE(gm_->blockInput);
    // The panel is only scheduled at this point, so the test looks for the pending call and not
    // for the panel.
    EXPECT_TRUE(gm_->IsInvoking("OpenWinPanel"));
    EXPECT_FALSE(gm_->IsInvoking("OpenLosePanel"));
    EXPECT_FALSE(gm_->loseText->activeSelf());
}

TEST_F(TapToShootRulesTest, AZoneScoresOnceAndAScoringZoneThatSlidesOffTheLeftLosesUnlessTheLevelIsWon) {
    tts::TargetScore* target = Target(30, 3);
    target->textScoreTarget = scene_->CreateObject("Goal")->AddComponent<engine::Text>();
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* o = scene_->CreateObject("Can");
        // All three start at the same depth of 9, so the different depths seen later can only come
        // from the target's start.
        o->transform()->setPosition({1, 2, 9});
        target->listTargetObj.emplace_back(o);
    }
    // Zones are made as children of the target's object. No other link to the target is set here,
    // yet their points reach its total.
    auto zone = [&](const char* name, int score, float x, bool checkLose) {
        engine::SceneObject* o = target->gameObject()->CreateChild(name);
        o->transform()->setPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider2D>();
        auto* arena = o->AddComponent<tts::ScoreArena>();
        arena->score = score;
        arena->isCheckLose = checkLose;
        return arena;
    };
    tts::ScoreArena* ten = zone("Ten", 10, 0, false);
    // -6.9 here and -7.1 later stand on either side of the left limit.
    tts::ScoreArena* edge = zone("Edge", 5, -6.9f, true);
    RunFrames(1);
    // When it starts: the goal shows and the target objects are ordered in depth.
    EXPECT_EQ(target->textScoreTarget->text(), "30");
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(target->listTargetObj[static_cast<size_t>(i)]->transform()->position().z, 0.05f * i);
    EXPECT_FALSE(gm_->isLose) << "x = -6.9 is still on the screen";

    ten->AddScore();
    EXPECT_EQ(target->totalScore, 10);
    EXPECT_FALSE(ten->GetComponent<engine::BoxCollider2D>()->enabled()) << "a later shot passes through";

    edge->transform()->setPosition({-7.1f, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(gm_->isLose);
    EXPECT_FALSE(edge->isCheckLose) << "the check runs once";

    // A won level does not lose to an escaping zone.
    gm_->isLose = false;
    gm_->isWin = true;
    // At -9 the zone is past the limit from the start. Its cleared isCheckLose shows that the
    // check did run and only the loss was held back.
    tts::ScoreArena* late = zone("Late", 5, -9.0f, true);
    RunFrames(2);
    EXPECT_FALSE(gm_->isLose);
    EXPECT_FALSE(late->isCheckLose);
}

}  // namespace
