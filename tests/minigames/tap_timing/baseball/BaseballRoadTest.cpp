#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/kits/valdek/GameUnit.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/baseball/BaseballManager.h"
#include "minigames/tap_timing/baseball/BaseballSceneBuilder.h"
#include "minigames/tap_timing/baseball/BaseballStrategy.h"
#include "minigames/tap_timing/baseball/Star.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"

namespace {

using namespace MiniGame::HorseRacing;
using RaceState = MiniGame::HorseRacing::GameState;

TEST(BallisticVelocityTest, RunsAlongTheGroundToTheAimAndRisesByTheArcHeight) {
    engine::Vector3 v = BallisticVelocity({0, 0, 0}, {3, 0, 4}, 2.0f, 1.0f, {0, -10, 0});
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, 10.5f);
    EXPECT_FLOAT_EQ(v.z, 2.0f);
    // Straight up: no ground direction, the speed along it is dropped.
    v = BallisticVelocity({1, 0, 1}, {1, 5, 1}, 1.0f, 0.0f, {0, -10, 0});
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 5.0f);
}

class BaseballRoadTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "BaseballCanvas"; }
    BaseballManager* M() { return BaseballManager::Instance(); }
    int StoredLevel() { return E().prefs().GetInt(BaseballSceneBuilder::kLevelKey, 0); }
};

TEST_F(BaseballRoadTest, TheTutorialBatterAloneCracksTheEggAndWinsThenIdleBattingLosesToTheBots) {
    StartApp();
    E().time().targetFrameRate = -1;
    Open(LEVEL_NAME::LVL_BASE_BALL);
    ASSERT_NE(M(), nullptr);
    ASSERT_EQ(M()->characters.size(), 1u);
    ASSERT_EQ(M()->cannon.size(), 1u);
    // The bots, their launchers and their score-board places are put away before play.
    auto bots = E().FindObjectsOfType<CharacterBot>(true);
    EXPECT_EQ(bots.size(), 3u);
    for (auto* bot : bots) EXPECT_FALSE(bot->gameObject()->activeInHierarchy()) << bot->gameObject()->name();
    int launchers = 0;
    for (auto* launcher : E().FindObjectsOfType<ProjectileLauncher>(true))
        launchers += launcher->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(launchers, 1);
    int places = 0;
    for (auto& place : M()->characterScore) places += place && place->activeSelf() ? 1 : 0;
    EXPECT_EQ(places, 1);
    EXPECT_EQ(M()->playerHorse->niceHitRadius, 0.4f);
    EXPECT_EQ(M()->playerHorse->gameoffset, -1.0f);
    // The game's light is on its camera's background, at 60 frames a second.
    EXPECT_EQ(M()->lookCamera->backgroundColor, M()->customColor);
    EXPECT_NE(M()->originalColor, M()->customColor);
    EXPECT_EQ(E().time().targetFrameRate, 60);
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, RaceState::Playing);

    // The first ball reaches the nice spot: time stops and the swing there is nice.
    ASSERT_TRUE(RunUntil([this] { return Active("TutorialPanel"); }, 4.0));
    EXPECT_LE(std::fabs(TargetDistance()), 0.4f);
    ASSERT_TRUE(Click("TutorialPanel"));
    EXPECT_EQ(M()->playerHorse->score, 3);
    EXPECT_EQ(Find("PlayerWord/Text")->GetComponent<engine::Text>()->text(), "Nice!");
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 2.0));
    ASSERT_TRUE(Click("FocusTut/Focus/BtnTut"));
    // The ball sent back cracks the egg.
    auto* egg = M()->playerHorse->GetComponent<BaseballStrategy>()->endPoint->GetComponent<Star>();
    ASSERT_TRUE(RunUntil([egg] { return egg->hitCount > 0; }, 3.0));
    EXPECT_FALSE(egg->baseEgg->activeSelf());
    EXPECT_TRUE(egg->brokenEgg->activeSelf());

    // The other waves fire two or three balls; after the fourth the game ends and the lone batter wins.
    TapWithin(0.2f, 30.0);
    ASSERT_EQ(M()->gameState, RaceState::End);
    EXPECT_EQ(M()->waveCount, 4);
    EXPECT_GT(M()->playerHorse->score, 3);
    EXPECT_TRUE(Active("FinishText"));
    EXPECT_EQ(StoredLevel(), 1);
    RunSeconds(3.1);
    EXPECT_TRUE(Active("Screens/UIGameWin"));
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["mode_play"], "lvl_base_ball");

    // Level 2: four batters with their launchers; an idle player is outscored.
    ASSERT_TRUE(Click("Screens/UIGameWin/BtnReplay"));
    RunSeconds(2.5);
    ASSERT_EQ(M()->characters.size(), 4u);
    ASSERT_EQ(M()->cannon.size(), 4u);
    ASSERT_TRUE(SkipChooser());
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == RaceState::End; }, 30.0));
    EXPECT_EQ(M()->playerHorse->score, 0);
    RunSeconds(3.1);
    EXPECT_TRUE(Active("Screens/UILoseNormal"));
    ExpectLostToBot(2);
    EXPECT_EQ(StoredLevel(), 1);

    ASSERT_NO_FATAL_FAILURE(LeaveByNoThanksAndRestart());
    EXPECT_EQ(StoredLevel(), 1);
    Open(LEVEL_NAME::LVL_BASE_BALL);
    EXPECT_EQ(M()->LevelNow(), 1);
}

TEST_F(BaseballRoadTest, ASwingWithNoBallIsAMissAndEveryFourthWaveCallsLaunchersOneToThree) {
    StartApp();
    E().prefs().SetInt(BaseballSceneBuilder::kLevelKey, 7);
    Open(LEVEL_NAME::LVL_BASE_BALL);
    EXPECT_EQ(M()->MaxWaves(), 8);  // past the table the last entry holds
    ASSERT_TRUE(SkipChooser());
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.05);
    engine::Transform* bat = M()->playerHorse->objectOnHand->transform();
    const engine::Quaternion rest = bat->localRotation();
    Tap();
    EXPECT_EQ(Find("PlayerWord/Text")->GetComponent<engine::Text>()->text(), "Miss!");
    EXPECT_EQ(M()->playerHorse->score, 0);
    // The swing takes the bat round and back within its 0.615 s.
    RunSeconds(0.15);
    EXPECT_GT(engine::Quaternion::Angle(rest, bat->localRotation()), 60.0f);
    RunSeconds(0.5);
    EXPECT_LT(engine::Quaternion::Angle(rest, bat->localRotation()), 0.5f);
    // The fourth wave (from 15 s) is the salvo: launchers 1, 2 and 3, one second apart.
    RunSeconds(13.85);
    std::vector<int> addressed;
    auto token = EventManager::OnShootingFruit().Add(
        [&addressed](int index, MiniGame::ValdekJO::PoolType) { addressed.push_back(index); });
    RunSeconds(4.9);
    EventManager::OnShootingFruit().Remove(token);
    EXPECT_EQ(addressed, (std::vector<int>{1, 2, 3}));
}

// The egg cracks on the first ball, loses its top on the second and its bottom on the third, then spins
// with its burst on every further ball.
TEST_F(BaseballRoadTest, TheEggBreaksInThreeStagesAndThenSpinsOnEveryBall) {
    StartApp();
    Open(LEVEL_NAME::LVL_BASE_BALL);
    auto* egg = M()->playerHorse->GetComponent<BaseballStrategy>()->endPoint->GetComponent<Star>();
    ASSERT_TRUE(egg->upperHalf && egg->downHalf && egg->boomEffect);
    const float top = egg->upperHalf->transform()->position().y;
    const float bottom = egg->downHalf->transform()->position().y;
    egg->OnTriggerEnter(nullptr);
    EXPECT_FALSE(egg->baseEgg->activeSelf());
    EXPECT_TRUE(egg->brokenEgg->activeSelf());
    egg->OnTriggerEnter(nullptr);
    RunSeconds(0.125);
    EXPECT_GT(egg->upperHalf->transform()->position().y, top + 1.0f);  // out-quad: past half way at half time
    RunSeconds(0.15);
    EXPECT_NEAR(egg->upperHalf->transform()->position().y, top + 2.0f, 1e-3f);
    EXPECT_FALSE(egg->upperHalf->activeSelf());
    egg->OnTriggerEnter(nullptr);
    EXPECT_FALSE(egg->isBreaking);
    RunSeconds(0.3);
    EXPECT_NEAR(egg->downHalf->transform()->position().y, bottom - 1.5f, 1e-3f);
    EXPECT_FALSE(egg->downHalf->activeSelf());
    EXPECT_TRUE(egg->isBreaking);
    EXPECT_FALSE(egg->boomEffect->isPlaying());
    const engine::Quaternion still = egg->transform()->rotation();
    egg->OnTriggerEnter(nullptr);
    EXPECT_EQ(egg->hitCount, 3);
    EXPECT_TRUE(egg->boomEffect->isPlaying());
    RunSeconds(egg->duration / 4.0f);
    EXPECT_GT(engine::Quaternion::Angle(still, egg->transform()->rotation()), 60.0f);
}

// A second shot reaching a launcher before the first has left cancels the first; shots addressed to another
// launcher are ignored.
TEST_F(BaseballRoadTest, ALaunchersNewShotCancelsOneNotYetFired) {
    StartApp();
    Open(LEVEL_NAME::LVL_BASE_BALL);
    auto* launcher = M()->cannon[0]->GetComponent<ProjectileLauncher>();
    ASSERT_NE(launcher, nullptr);
    launcher->LaunchWithPhysics(launcher->index + 1, MiniGame::ValdekJO::PoolType::Apple);
    RunSeconds(0.5);
    EXPECT_FALSE(launcher->projectile);
    ASSERT_TRUE(launcher->attackBody);
    engine::Transform* barrel = launcher->attackBody->transform();
    const float rest = barrel->localScale().y;
    launcher->LaunchWithPhysics(0, MiniGame::ValdekJO::PoolType::Apple);
    RunSeconds(0.2);
    // The attack winds the barrel up while the shot waits.
    EXPECT_LT(barrel->localScale().y, rest * 0.9f);
    launcher->LaunchWithPhysics(0, MiniGame::ValdekJO::PoolType::Pear);
    RunSeconds(0.2);
    EXPECT_FALSE(launcher->projectile) << "the second shot waits its own fireTime";
    RunSeconds(0.2);
    ASSERT_TRUE(launcher->projectile);
    EXPECT_EQ(launcher->fruitType, MiniGame::ValdekJO::PoolType::Pear);
    RunSeconds(0.2);
    EXPECT_NEAR(barrel->localScale().y, rest, 1e-3f) << "it springs back after the shot";
    int apples = 0;
    for (auto* unit : E().FindObjectsOfType<MiniGame::ValdekJO::GameUnit>())
        if (unit->gameObject()->activeInHierarchy() && unit->poolType == MiniGame::ValdekJO::PoolType::Apple)
            ++apples;
    EXPECT_EQ(apples, 0);
}

}  // namespace
