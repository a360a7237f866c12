#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/game/GameManager.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/elastic/ElasticManager.h"
#include "minigames/challenge/elastic/ElasticVoice.h"
#include "minigames/challenge/elastic/MapMoveCar.h"
#include "minigames/challenge/elastic/MapRandomCar.h"
#include "tests/core/ui/AdRecorder.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using namespace Challenge::Elastic;

TEST(ElasticVoiceTest, TheLoudnessPicksTheShapeAtStrictThresholds) {
    using S = ElasticVoice::Shape;
    // The normal shape's bound is compared in double precision: a float 0.1 lies just above it.
    struct Case {
        float volume;
        S shape;
    } cases[] = {{4.01f, S::Fly},    {4.0f, S::Dilate}, {1.51f, S::Dilate}, {1.5f, S::Shrank},
                 {0.11f, S::Shrank}, {0.1f, S::Shrank}, {0.09f, S::Normal}, {0.0f, S::Normal}};
    for (const Case& c : cases) EXPECT_EQ(ElasticVoice::ShapeFor(c.volume), c.shape) << c.volume;
    EXPECT_FLOAT_EQ(ElasticVoice::MapLoudness(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ElasticVoice::MapLoudness(0.05f), 1.9f);
    EXPECT_FLOAT_EQ(ElasticVoice::MapLoudness(1.0f), 6.0f);
}

// Loudness levels of the microphone for each shape (mapped: level × 50 − 0.6).
constexpr float kFlat = 0.032f;   // 1.0
constexpr float kShout = 0.122f;  // 5.5

class ElasticRoadTest : public testsupport::ChallengeTileTest {
protected:
    ElasticManager* M() { return ElasticManager::Ins.get(); }
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    void Voice(float level) { Mic()->SetConstantLoudness(level); }
    void Click(const std::string& path) {
        EXPECT_TRUE(engine::UiDriver(E()).Click("ChallengeCanvas/" + path)) << path;
        RunFrames(2);
    }
    void TapToPlay() {
        Click("BtnTapToPlay");
        ASSERT_TRUE(RunUntil([this] { return M()->isStartGame; }, 2.0));
        EXPECT_FALSE(Active("BtnTapToPlay"));
    }
    float MapZ() { return M()->mapMove->transform()->position().z; }
};

TEST_F(ElasticRoadTest, AFlatCarPassesTheBeamAndWinsThenAWallCrashesIntoTheRevivePopupAndALoss) {
    StartApp();
    ClickTile("elasticcar", "Elastic Car");
    ElasticManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->levelNow, 0);
    EXPECT_FALSE(Active("UIChooseSkinAll"));  // the first level starts without the chooser
    EXPECT_TRUE(Active("ObjTut1"));
    EXPECT_EQ(m->txtLevelNum->text(), "LEVEL 1");
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["level"], 1);
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(MapZ(), 0.0f);  // nothing moves before the tap

    // Silence: the hint marker swaps the hints, the beam knocks the car back.
    TapToPlay();
    ASSERT_TRUE(RunUntil([this] { return Active("ObjTut2"); }, 6.0));
    EXPECT_FALSE(Active("ObjTut1"));
    float lowest = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            float z = MapZ();
            bool back = z > lowest + 5.0f;
            lowest = std::min(lowest, z);
            return back;
        },
        10.0));
    EXPECT_FALSE(m->isDoneGame);

    // A quiet voice flattens the car under the beam and on to the finish.
    Voice(kFlat);
    ASSERT_TRUE(RunUntil([m] { return m->isDoneGame; }, 20.0));
    EXPECT_EQ(E().prefs().GetInt("level_elastic_car", 0), 1);
    EXPECT_LT(m->elasticVoice->transform()->localScale().y, 0.5f);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1, "elasticcar");
    Voice(0.0f);
    HomeFrom("UIGameWin");

    // Level 2 opens with the skin chooser; declining it shows the wall hint. Silence crashes into the wall.
    ClickTile("elasticcar", "Elastic Car");
    m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->levelNow, 1);
    EXPECT_TRUE(Active("UIChooseSkinAll"));
    Click("UIChooseSkinAll/BtnClose");
    EXPECT_TRUE(Active("ObjTut3"));
    TapToPlay();
    ASSERT_TRUE(RunUntil([m] { return !m->isStartGame; }, 15.0));
    EXPECT_FALSE(m->elasticVoice->gameObject()->activeSelf());
    RunSeconds(1.6);
    ASSERT_TRUE(Active("UiRevive"));
    Click("UiRevive/Panel/BtnRevive");  // the first revive is free
    EXPECT_TRUE(m->isStartGame);
    EXPECT_TRUE(m->elasticVoice->gameObject()->activeSelf());
    // Still silent: the second crash, and no thanks this time.
    ASSERT_TRUE(RunUntil([m] { return !m->isStartGame; }, 15.0));
    RunSeconds(1.6);
    ASSERT_TRUE(Active("UiRevive"));
    Click("UiRevive/Panel/BtnNoThanks");
    EXPECT_TRUE(Active("UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 2);
    EXPECT_EQ(E().prefs().GetInt("level_elastic_car", 0), 1);  // only a win moves the level on
    HomeFromBar();
}

// The first revive of the minigame is free; the second waits for its rewarded video and revives only when
// the video pays out.
TEST_F(ElasticRoadTest, TheSecondReviveIsPaidForWithARewardedVideo) {
    testsupport::AdRecorder ads;
    auto videos = [&ads] {
        std::vector<std::string> out;
        for (const auto& [kind, placement] : ads.requests)
            if (kind == ScreenAds::Kind::Rewarded) out.push_back(placement);
        return out;
    };
    StartApp();
    E().prefs().SetInt("level_elastic_car", 1);  // level 2: a wall silence cannot pass
    ClickTile("elasticcar", "Elastic Car");
    ElasticManager* m = M();
    ASSERT_NE(m, nullptr);
    Click("UIChooseSkinAll/BtnClose");
    TapToPlay();
    for (int crash = 1; crash <= 2; ++crash) {
        SCOPED_TRACE(crash);
        ASSERT_TRUE(RunUntil([m] { return !m->isStartGame; }, 15.0));
        RunSeconds(1.6);
        ASSERT_TRUE(Active("UiRevive"));
        Click("UiRevive/Panel/BtnRevive");
        if (crash == 2) {
            // The video is asked for; until it pays the car stays wrecked.
            EXPECT_EQ(videos(), std::vector<std::string>{"_video_revive_elasticcar"});
            EXPECT_FALSE(m->isStartGame);
            EXPECT_FALSE(m->elasticVoice->gameObject()->activeSelf());
            RunSeconds(1.0);
            EXPECT_TRUE(Active("UiRevive"));
            EXPECT_FALSE(Active("UILoseNormal"));
            ads.Grant();
            RunFrames(2);
        } else {
            EXPECT_TRUE(videos().empty());
            // The free revive is this minigame's own, not one shared by every minigame without a number.
            EXPECT_EQ(E().prefs().GetInt("elasticcar_first_time_free", 0), 1);
            EXPECT_FALSE(E().prefs().HasKey("NONE_first_time_free"));
        }
        EXPECT_TRUE(m->isStartGame);
        EXPECT_TRUE(m->elasticVoice->gameObject()->activeSelf());
        EXPECT_FALSE(Active("UiRevive"));
    }
    EXPECT_EQ(videos().size(), 1u);
    EXPECT_TRUE(Events("corvid_level_lose").empty());
}

TEST_F(ElasticRoadTest, AShoutFliesOverTheWallAndTheWinSavesARandomMapThatARestartBuilds) {
    StartApp();
    E().prefs().SetInt("level_elastic_car", 1);
    ClickTile("elasticcar", "Elastic Car");
    ElasticManager* m = M();
    ASSERT_NE(m, nullptr);
    Click("UIChooseSkinAll/BtnClose");
    TapToPlay();
    Voice(kShout);
    ASSERT_TRUE(RunUntil([m] { return m->isDoneGame; }, 20.0));
    EXPECT_TRUE(m->isStartGame);  // never crashed
    EXPECT_EQ(E().prefs().GetInt("level_elastic_car", 0), 2);
    int count = E().prefs().GetInt("countObjCar", 0);
    EXPECT_EQ(count, 3);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    Voice(0.0f);

    // The layout rules, drawn many times: 3 pieces up to level 4, 3-4 up to 10, 3-5 beyond; at most one
    // hard piece (the last three templates), never the first.
    MapRandomCar* random = m->mapRandom.get();
    int n = static_cast<int>(random->objMap.size());
    for (auto [lvl, lo, hi] : {std::tuple{3, 3, 3}, {7, 3, 4}, {12, 3, 5}}) {
        for (int draw = 0; draw < 40; ++draw) {
            random->SetLvlNew(lvl);
            int c = E().prefs().GetInt("countObjCar", 0);
            EXPECT_GE(c, lo);
            EXPECT_LE(c, hi);
            int hard = 0;
            for (int i = 0; i < c; ++i) {
                int piece = random->GetValueObjDo(i);
                EXPECT_LT(piece, n);
                if (piece >= n - MapRandomCar::kHardPieces) {
                    ++hard;
                    EXPECT_NE(i, 0);
                }
            }
            EXPECT_LE(hard, 1);
        }
    }
    // A layout of its own for the restart.
    E().prefs().SetInt("countObjCar", 4);
    for (int i = 0; i < 4; ++i) random->SaveObjDo(i, i % 3);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    ClickTile("elasticcar", "Elastic Car");
    m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->levelNow, 2);
    EXPECT_EQ(m->txtLevelNum->text(), "LEVEL 3");
    ASSERT_EQ(m->mapRandom->listObjMap.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(m->mapRandom->listObjMap[i]->transform()->position().z,
                        32.0f * static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(m->mapRandom->pointEnd->transform()->localPosition().z, 32.0f * 5);
}

TEST_F(ElasticRoadTest, TheAnimalRunsTheSameFirstLevelOnItsOwnLevelKeyAndLosesTheSecondAtTheWall) {
    StartApp();
    ClickTile("elasticanimal", "Elastic Animal");
    ElasticManager* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isAnimal);
    TapToPlay();
    Voice(kFlat);
    ASSERT_TRUE(RunUntil([m] { return m->isDoneGame; }, 20.0));
    EXPECT_EQ(E().prefs().GetInt("level_elastic_animal", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("level_elastic_car", 0), 0);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "elasticanimal");
    Voice(0.0f);
    HomeFrom("UIGameWin");

    // The second level, silent: the animal runs into the wall, the revive is declined, the level is lost.
    ClickTile("elasticanimal", "Elastic Animal");
    m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->levelNow, 1);
    Click("UIChooseSkinAll/BtnClose");
    TapToPlay();
    ASSERT_TRUE(RunUntil([m] { return !m->isStartGame; }, 15.0));
    RunSeconds(1.6);
    ASSERT_TRUE(Active("UiRevive"));
    Click("UiRevive/Panel/BtnNoThanks");
    EXPECT_TRUE(Active("UILoseNormal"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "elasticanimal");
    EXPECT_EQ(loses[0]["params"]["level"], 2);
    EXPECT_EQ(loses[0]["params"]["reason"], "stuck_level");
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    HomeFromBar();

    // The next run of the app plays the second level again: only the win moved the level on.
    RestartApp();
    StartApp();
    EXPECT_EQ(E().prefs().GetInt("level_elastic_animal", 0), 1);
    ClickTile("elasticanimal", "Elastic Animal");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->levelNow, 1);
    EXPECT_EQ(M()->txtLevelNum->text(), "LEVEL 2");
}

}  // namespace
