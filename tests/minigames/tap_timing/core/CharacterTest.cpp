/*
 * Tests how a racer turns a tap into a word, a score and a reaction, for the player and for bots.
 * A tap runs from EvaluateDistance to the racer's strategy, which calls back into the racer to
 * judge by distance or by time and is then told the result. The tests put a recording strategy in
 * the middle of that path and set the ring contact by hand. Further tests cover the lane of rings,
 * the end poses, the animal models and the race events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/CharacterStepController.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/GamePlayText.h"
#include "minigames/tap_timing/core/ITapStrategy.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/TapTimingSceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGame::HorseRacing;

// A strategy that judges by distance at the tap and notes what the judgement reported.
class NotingStrategy : public engine::Component, public ITapStrategy {
public:
    // Counts the tap actions, while judged counts the requests for a judgement. The two differ on
    // a miss, which acts without being judged.
    int taps = 0;
    int judged = 0;
    std::vector<int> results;
    // Reported to the racer as the current level; the bot test sets it to decide whether masters
    // may appear.
    int difficulty = 0;
    // Chooses which of the racer's two judgements the strategy calls back.
    bool byTime = false;

    void TapHandler(Character&) override { ++taps; }
    void NiceHit(Character&) override {}
    void EvaluateDistanceHit(Character& c) override {
        ++judged;
        if (byTime)
            c.EvaluateByTime();
        else
            c.EvaluateByDistance();
    }
    void TriggerZoneHandle(Character&, int result) override { results.push_back(result); }
    void PlaySoundLoopWhilePlay() override {}
    void EndSoundLoopWhilePlay() override {}
    void ShowTut(bool) override {}
    bool TrackNeedTutorial() override { return false; }
    int GetCurrentDifficult() override { return difficulty; }
};

// Builds racers, rings and ring contacts piece by piece, so that a test can judge a tap at an
// exact distance or moment without driving a whole race.
class CharacterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = LoadScene("TapTimingTest", [](engine::Scene&) {});
        RunFrames(1);
    }
    // A racer at z with its judgement word on a canvas, and its strategy.
    template <typename T = Player>
    T* Racer(float z, float x = 0.0f) {
        engine::Engine& e = E();
        // The batch holds activation back until the strategy and the word are attached, so the
        // racer wakes with both in place.
        e.BeginActivationBatch();
        T* c = TapTimingSceneKit::BuildRacer<T>(*scene_, "Racer", {x, 0, z});
        auto* s = c->gameObject()->template AddComponent<NotingStrategy>();
        c->SetTapStrategy(s);
        // The member is reused by each call, so it refers to the word of the latest racer only.
        // The lane test later points it at its lane.
        SceneObject_ = scene_->CreateObject("Word");
        auto* word = SceneObject_->AddComponent<GamePlayText>();
        word->gameplayText = SceneObject_->AddComponent<engine::Text>();
        auto* plus = SceneObject_->CreateChild("Plus")->AddComponent<AddScoreText>();
        plus->gameplayText = plus->gameObject()->AddComponent<engine::Text>();
        word->scoreText = plus;
        c->gamePlayText = word;
        e.EndActivationBatch();
        // One frame lets the new components start before a test uses them.
        RunFrames(1);
        return c;
    }
    NotingStrategy* S(Character* c) { return c->gameObject()->GetComponent<NotingStrategy>(); }
    std::string Word(Character* c) { return c->gamePlayText->gameplayText->text(); }
    // The score that rose beside the word.
    std::string Plus(Character* c) { return c->gamePlayText->scoreText->gameplayText->text(); }
    engine::SceneObject* Ring(float z) {
        engine::SceneObject* ring = scene_->CreateObject("Ring");
        // The tag and the trigger flag make this object a ring in the racer's eyes; the bot test
        // passes its collider to OnTriggerEnter directly.
        ring->setTag(Const::RING_TRIGGER_TAG);
        ring->transform()->setPosition({0, 0, z});
        ring->AddComponent<engine::BoxCollider>()->setIsTrigger(true);
        return ring;
    }
    // The racer touching the ring, entered `ago` seconds before now.
    void Touch(Character* c, engine::SceneObject* ring, double ago = 0.1) {
        // Sets the three fields that a tap on a ring depends on. The entry time is counted back
        // from now, so running frames between this call and the judgement would lengthen the time
        // on the ring.
        c->targetRingTrigger = ring;
        c->isOnRing = true;
        c->timeGetHitBox = E().time().time - ago;
    }

    engine::Scene* scene_ = nullptr;
    engine::SceneObject* SceneObject_ = nullptr;
};

TEST_F(CharacterTest, DistanceJudgementCountsTheRadiusAsNiceAndTheOffsetPicksTheLateSide) {
    // The ring is at 0, so d is the racer's signed distance from it. With offset 1 a racer at 1.0
    // is late and one at -1.0 early; offset -1 swaps the two. The results reported are 0 for nice,
    // 1 for early and 2 for late.
    struct Case {
        float offset, d;
        const char* word;
        int score, result;
    } cases[] = {{1, 0.8f, "Nice!", 3, 0},   {1, -0.8f, "Nice!", 3, 0},  {1, 0.0f, "Nice!", 3, 0},
                 {1, 1.0f, "Late!", 1, 2},   {1, -1.0f, "Early!", 1, 1}, {-1, 1.0f, "Early!", 1, 1},
                 {-1, -1.0f, "Late!", 1, 2}, {-1, 0.4f, "Nice!", 3, 0}};
    for (const Case& k : cases) {
        Character* c = Racer(k.d);
        c->gameoffset = k.offset;
        // Narrowed to 0.4 so that the last row lies exactly on the edge, which still counts as
        // nice. The rows at a distance of 1.0 stay outside.
        if (k.offset < 0) c->niceHitRadius = 0.4f;
        Touch(c, Ring(0.0f));
        c->EvaluateDistance();
        EXPECT_EQ(Word(c), k.word) << k.offset << " " << k.d;
        EXPECT_EQ(Plus(c), "+ " + std::to_string(k.score)) << k.d;
        EXPECT_EQ(c->score, k.score) << k.d;
        ASSERT_EQ(S(c)->results.size(), 1u);
        EXPECT_EQ(S(c)->results[0], k.result);
        // A tap that is judged acts once; compare the miss below, which acts twice.
        EXPECT_EQ(S(c)->taps, 1);
        // A nice hit boosts the speed for a second.
        EXPECT_EQ(c->movingSpeed, k.score == 3 ? c->boostedMovingSpeed : c->baseMovingSpeed);
        // Earlier racers stay in the scene, so each is switched off before the next one is built.
        c->gameObject()->SetActive(false);
    }
}

TEST_F(CharacterTest, ATapOffTheRingsIsAMissThatScoresNothingAndStillActs) {
    Character* c = Racer(5.0f);
    c->EvaluateDistance();
    EXPECT_EQ(Word(c), "Miss!");
    EXPECT_EQ(Plus(c), "") << "a miss raises no score";
    EXPECT_EQ(c->score, 0);
    EXPECT_TRUE(S(c)->results.empty());
    // The miss branch and the tap itself both run the tap's action.
    EXPECT_EQ(S(c)->taps, 2);
    // A ring that went back to its pool is ignored.
    engine::SceneObject* ring = Ring(5.0f);
    // The contact is complete, with the flag set and the distance 0, so the inactive ring is the
    // one thing that can keep this tap from scoring.
    Touch(c, ring);
    ring->SetActive(false);
    c->EvaluateDistance();
    EXPECT_EQ(c->score, 0);
    EXPECT_TRUE(S(c)->results.empty());
}

// The word pops in, holds half a second, then fades and empties; it follows its racer only while the racer
// is in front of the camera.
TEST_F(CharacterTest, TheWordHoldsBeforeItFadesAndStaysPutWhileItsRacerIsBehindTheCamera) {
    Character* c = Racer(10.0f);
    GamePlayText* word = c->gamePlayText.get();
    auto* cam = scene_->CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->orthographic = false;
    word->camera = cam;
    word->player1Transform = c->gameObject();
    // The word moves through this rect, so it has to be set before the first frame whose position
    // is compared.
    word->rectTransform = word->gameplayText->rectTransform();
    auto at = [&] { return word->rectTransform->transform()->position(); };
    RunFrames(1);
    // Read while the racer stands at x = 0; moving it to x = 2 has to shift the word to the right.
    const float x = at().x;
    c->transform()->setPosition({2, 0, 10});
    RunFrames(1);
    ASSERT_GT(at().x, x) << "in front, the word follows";
    const engine::Vector3 shown = at();
    c->transform()->setPosition({-2, 0, -10});
    RunFrames(1);
    EXPECT_FLOAT_EQ(at().x, shown.x);
    EXPECT_FLOAT_EQ(at().y, shown.y);

    word->DisplayText("Nice!", engine::Color(1, 1, 1, 1));
    // After 0.85 seconds the word is shown and still fully opaque. By 1.25 seconds the text itself
    // has to be empty, not merely transparent.
    RunSeconds(0.85);
    EXPECT_EQ(Word(c), "Nice!");
    EXPECT_FLOAT_EQ(word->gameplayText->color.a, 1.0f) << "still holding before the fade";
    RunSeconds(0.4);
    EXPECT_EQ(Word(c), "");
}

TEST_F(CharacterTest, TimeJudgementIsNiceFromFourToSevenTenthsOfASecond) {
    // The times keep 0.01 away from the edges at 0.4 and 0.7, so rounding cannot decide a row. The
    // late word here is "Lately!", unlike the "Late!" of the distance judgement.
    struct Case {
        double t;
        const char* word;
        int score;
    } cases[] = {{0.39, "Early!", 1}, {0.41, "Nice!", 3}, {0.69, "Nice!", 3}, {0.71, "Lately!", 1}};
    for (const Case& k : cases) {
        Character* c = Racer(0.0f);
        S(c)->byTime = true;
        // The racer stands right on the ring, where a judgement by distance would be nice in every
        // row; only the time can produce the early and late words.
        Touch(c, Ring(0.0f), k.t);
        c->EvaluateDistance();
        EXPECT_EQ(Word(c), k.word) << k.t;
        EXPECT_EQ(Plus(c), "+ " + std::to_string(k.score)) << k.t;
        EXPECT_EQ(c->score, k.score) << k.t;
        c->gameObject()->SetActive(false);
    }
}

TEST_F(CharacterTest, TheFirstSixNiceHitsPushTheLaneAheadAndEveryMissedBeatPullsItBack) {
    Character* c = Racer(0.0f);
    SceneObject_ = scene_->CreateObject("Lane");
    auto* lane = SceneObject_->AddComponent<CharacterStepController>();
    // The rings go in from the farthest, at 200, to the nearest, at 10. Init has to sort them, and
    // the next check confirms that index 0 is the nearest.
    for (int i = 19; i >= 0; --i) lane->steps.emplace_back(Ring(10.0f + 10.0f * static_cast<float>(i)));
    lane->Init();
    ASSERT_EQ(lane->steps[0]->transform()->position().z, 10.0f);
    c->SetSteps(lane);
    auto z = [lane](int i) { return lane->steps[static_cast<size_t>(i)]->transform()->position().z; };
    // Seven nice hits, one more than the six that may push the lane.
    for (int hit = 0; hit < 7; ++hit) {
        // Put back onto the ring before each hit, so that the distance is 0 and the judgement is
        // nice each time.
        c->transform()->setPosition({0, 0, 10.0f});
        Touch(c, lane->steps[0].get());
        c->EvaluateDistance();
        // The rings take time to slide, so each push is left to finish before the next hit or
        // check.
        RunSeconds(0.35);
    }
    EXPECT_EQ(c->niceCount, 6);
    EXPECT_FLOAT_EQ(z(0), 10.0f);             // the ring just hit stays
    // Each push moves a ring 1.5 units: 20 + 6 * 1.5 = 29. A seventh push would give 30.5.
    EXPECT_FLOAT_EQ(z(1), 20.0f + 6 * 1.5f);  // six pushes, not seven
    EXPECT_FLOAT_EQ(z(9), 100.0f + 6 * 1.5f);
    EXPECT_FLOAT_EQ(z(10), 110.0f);  // the last ten never move
    // A late tap pulls them back.
    c->transform()->setPosition({0, 0, 11.5f});
    Touch(c, lane->steps[0].get());
    c->EvaluateDistance();
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(z(1), 20.0f + 5 * 1.5f);
}

TEST_F(CharacterTest, EndPosesWinOnTheWinnersLaneAndMoveTheRacerPastTheFinish) {
    Character* c = Racer(50.0f, 2.7f);
    c->zOffset = 120.0f;
    // The argument names the winner's lane by its x. 2 matches the racer standing at 2.7, while
    // -99 further down matches no lane and gives the losing pose.
    c->PlayEndGameAnim(2);
    EXPECT_EQ(c->currentAnimName, Const::WIN_ANIM);
    // The racer started at z = 50, so the end pose moves it to zOffset as well as changing the
    // animation.
    EXPECT_FLOAT_EQ(c->transform()->position().z, 120.0f);
    EXPECT_NEAR(c->transform()->eulerAngles().y, 180.0f, 0.01f);
    c->PlayEndGameAnim(-99);
    EXPECT_EQ(c->currentAnimName, Const::LOSE_ANIM);
    // Every racer listens to the race's end while enabled.
    Character* other = Racer(0.0f, -3.0f);
    // One event reaches both racers: the one at x = -3 wins and the one at 2.7 loses.
    EventManager::CallOnEndGame(-3);
    EXPECT_EQ(other->currentAnimName, Const::WIN_ANIM);
    EXPECT_EQ(c->currentAnimName, Const::LOSE_ANIM);
}

TEST_F(CharacterTest, AnAnimalOutsideTheCatalogueFallsBackToTheFirstBird) {
    Character* c = Racer(0.0f);
    c->SetAnimal(AnimalRider::Goose);
    // Goose is one of the built-in birds, so it is shown by switching on its own model and needs
    // no catalogue.
    EXPECT_TRUE(c->characterModel[3]->activeSelf());
    EXPECT_FALSE(c->characterModel[0]->activeSelf());
    // No catalogue in this scene: a catalogue animal cannot be placed.
    c->SetAnimal(AnimalRider::Frog);
    EXPECT_TRUE(log_.Contains("not in the catalogue"));
    EXPECT_TRUE(c->characterModel[0]->activeSelf());
    EXPECT_FALSE(c->currentAnimalModel);
    // With the catalogue the model is placed and replaces the birds.
    E().BeginActivationBatch();
    // The catalogue is assigned inside the batch, so the manager has its data by the time it
    // wakes.
    scene_->CreateObject("Config")->AddComponent<ConfigManager>()->characterData = BuildAnimalCatalogue(E());
    E().EndActivationBatch();
    c->SetAnimal(AnimalRider::Frog);
    // A placed catalogue model and the built-in birds exclude each other, so the fallback bird has
    // to be hidden again.
    ASSERT_TRUE(c->currentAnimalModel);
    EXPECT_FALSE(c->characterModel[0]->activeSelf());
}

TEST_F(CharacterTest, BotsAreMastersOnlyFromLevelThreeAndANewRingReplacesAPendingReaction) {
    // Index 0 counts the masters among 40 bots at difficulty 2, index 1 those at difficulty 3.
    int masters[2] = {0, 0};
    for (int difficulty : {2, 3})
        for (int i = 0; i < 40; ++i) {
            E().BeginActivationBatch();
            auto* bot = TapTimingSceneKit::BuildRacer<CharacterBot>(*scene_, "Bot", {0, 0, 0});
            auto* s = bot->gameObject()->AddComponent<NotingStrategy>();
            // Set before the batch ends, so the bot finds the right difficulty when it starts and
            // settles whether it is a master.
            s->difficulty = difficulty;
            bot->SetTapStrategy(s);
            E().EndActivationBatch();
            RunFrames(1);
            masters[difficulty - 2] += bot->isMaster ? 1 : 0;
            bot->gameObject()->SetActive(false);
        }
    EXPECT_EQ(masters[0], 0);
    // Being a master is a matter of chance, so the bounds are loose: 6 to 34 out of 40 pass, which
    // still rules out none and all.
    EXPECT_GT(masters[1], 5);
    EXPECT_LT(masters[1], 35);

    CharacterBot* bot = Racer<CharacterBot>(0.0f);
    engine::SceneObject* first = Ring(0.0f);
    engine::SceneObject* second = Ring(3.0f);
    bot->OnTriggerEnter(first->GetComponent<engine::Collider3D>());
    RunFrames(1);
    // The second ring arrives one frame after the first, while the bot's reaction to the first is
    // still pending. One judgement in total shows that the first reaction was dropped rather than
    // run as well.
    bot->OnTriggerEnter(second->GetComponent<engine::Collider3D>());
    RunSeconds(0.35);
    EXPECT_EQ(S(bot)->judged, 1);
    EXPECT_EQ(bot->targetRingTrigger.get(), second);
}

TEST(RaceEventTest, RaisingWithoutListenersDoesNothingAndAListenerMayLeaveDuringTheCall) {
    RaceEvent<int> event;
    event.Raise(3);
    std::vector<int> heard;
    // Declared before the listener is added, because the listener captures it by reference and
    // uses it to remove itself.
    RaceEvent<int>::Token first = 0;
    first = event.Add([&](int v) {
        heard.push_back(v);
        event.Remove(first);
    });
    event.Add([&](int v) { heard.push_back(v * 10); });
    event.Raise(1);
    event.Raise(2);
    // Raise(1) reaches both listeners and gives 1 and 10, although the first leaves during the
    // call. Raise(2) finds only the second and gives 20.
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

}  // namespace
