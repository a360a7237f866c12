#include "core/data/PrefabStorage.h"
#include "core/kits/SimplePool.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/PvpSceneBuilder.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Enemy.h"
#include "minigames/soccer/pvp/Pvp_EnemyBoosterManager.h"
#include "minigames/soccer/pvp/Pvp_FollowCamera.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"
#include "tests/minigames/soccer/pvp/SoccerPvpFixture.h"

namespace {

using namespace soccerpvp;
using Pelican::VintorSoccer::TypeSize;

class SoccerPvpMatchTest : public SoccerPvpTest {
protected:
    // Into a match from the hub tile and the soccer menu.
    void StartMatch(engine::UiDriver& driver) {
        ASSERT_TRUE(OpenFromHubTile(driver));
        ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnPvp"));
        PlayThroughLobby(driver);
    }

    bool WaitForPlayerAim(double seconds) {
        return RunUntil(
            [] {
                PvpGameplayManager* m = Match();
                return m && m->TurnManager().CurrentTurn() == TypeTurn::PLAYER &&
                       m->TurnManager().IsCounting();
            },
            seconds);
    }

    // A pull from the middle of the screen to `to` and its release, through real pointer input.
    void Pull(engine::Vector2 to) {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {540, 1000});
        RunFrames(1);
        in.InjectPointerMove(0, to);
        RunFrames(2);
        in.InjectPointerUp(0, to);
        RunFrames(2);
    }

    // The player's kick into the goal, then its ball: scored, frozen by the celebration and removed back into
    // the pool. Null when the kick or the removal does not come.
    engine::Ref<PvpProjectile> ScoredBallBackInPool(engine::UiDriver& driver) {
        if (!KickInto(driver, true)) return {};
        if (!RunUntil([] { return Match()->player->CurrentBall() != nullptr; }, 2.0)) return {};
        engine::Ref<PvpProjectile> ball = Match()->player->CurrentBall();
        if (!RunUntil([&] { return !ball->gameObject()->activeSelf(); }, 10.0)) return {};
        return ball;
    }

    bool Interactable(engine::UiDriver& driver, const char* path) {
        return driver.Find(path)->GetComponent<engine::Button>()->interactable();
    }
};

// The turn badges show their side's character playing its ready loop and the countdown; a badge that goes
// leaves its character at the idle loop.
TEST_F(SoccerPvpMatchTest, TheTurnBadgesShowTheSidesCharacterReadyAndLeaveItIdle) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(WaitForPlayerAim(20.0));
    auto* player = dynamic_cast<Pelican::VintorSoccer::UiPlayerTurn*>(Match()->screens.playerTurn.get());
    auto* enemy = dynamic_cast<Pelican::VintorSoccer::UiEnemyTurn*>(Match()->screens.enemyTurn.get());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    auto animation = [](engine::SkeletonGraphic* preview) {
        auto entry = preview->state()->GetCurrent(0);
        return entry ? entry->animationName() + (entry->Loop ? "+loop" : "") : std::string();
    };
    EXPECT_TRUE(player->IsShow());
    EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPlayerTurn/Bg/Character"));
    EXPECT_TRUE(player->playerTimer->gameObject()->activeSelf());
    EXPECT_EQ(animation(player->player.get()), "ready+loop");
    EXPECT_EQ(player->playerLook->tagModel, "char/char");
    float scale = player->player->transform()->localScale().x;
    RunSeconds(0.2);
    EXPECT_NE(player->player->transform()->localScale().x, scale);  // the ready bob
    ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() == TypeTurn::ENEMY; }, 30.0));
    EXPECT_FALSE(player->IsShow());
    EXPECT_EQ(animation(player->player.get()), "idle+loop");
    EXPECT_FALSE(player->playerTimer->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->IsShow());
    EXPECT_EQ(animation(enemy->enemy.get()), "ready+loop");
    EXPECT_NE(enemy->enemyLook->tagModel, "char/char");
}

TEST_F(SoccerPvpMatchTest, AtTimeOutTheScoreDecidesAndADrawEndsOnTheLoseScreenAsAPlayedMatch) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    // The rival's kicks are drawn at random: from here on a fixed draw in which it scores twice, whatever
    // the lobby drew before.
    E().random().Seed(5);
    // Two goals, then nobody touches the screen: each player turn runs out after 20 s and the rival kicks
    // in between (it scores twice as well).
    for (int goal = 0; goal < 2; ++goal) {
        ASSERT_TRUE(KickInto(driver, true));
        ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() != TypeTurn::PLAYER; }, 5.0));
    }
    // The match bar shows one scored ball per goal of each side.
    ASSERT_TRUE(RunUntil(
        [] { return Match()->Secretary().playerScore + Match()->Secretary().enemyScore >= 3; }, 120.0));
    for (int i = 0; i < 3; ++i) {
        auto sprite = [&](const char* side) {
            return driver
                .Find(std::string("PvpCanvas/UiPvpIngame/Top/").append(side).append(std::to_string(i)))
                ->GetComponent<engine::Image>()
                ->sprite()
                ->name;
        };
        EXPECT_EQ(sprite("PlayerBall_"), i < Match()->Secretary().playerScore ? "Soccer_BallIcon_On_Round"
                                                                              : "Soccer_BallIcon_Off_Round");
        EXPECT_EQ(sprite("EnemyBall_"), i < Match()->Secretary().enemyScore ? "Soccer_BallIcon_On_Round"
                                                                            : "Soccer_BallIcon_Off_Round");
    }
    ASSERT_TRUE(RunUntil([] { return Match()->CurrentState() == GameplayState::ENDGAME; }, 200.0));
    EXPECT_EQ(Match()->Secretary().playerScore, 2);
    EXPECT_EQ(Match()->Secretary().enemyScore, 2);
    EXPECT_EQ(Match()->GetLevelResult(), LevelResult::Failed);
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/UiPvpTimer/TxtTimer"));
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/UiPvpIngame/BtnHome"));
    ASSERT_TRUE(
        RunUntil([&] { return driver.IsVisible("SoccerCanvas/Screens/UILoseNormal/BtnNoThanks"); }, 6.0));
    // A draw shows no lose animation.
    EXPECT_NEAR(Match()->player->Baller()->arrFlipObject[0]->transform()->localEulerAngles().z, 0.0f, 1.0f);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level") << loses[0].dump();
    EXPECT_TRUE(Events("corvid_level_win").empty());
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PLAY_PVP", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("NUMBER_OF_PVP_WIN", 0), 0);
}

TEST_F(SoccerPvpMatchTest, BoostersLastThreePlayerTurnsAndTheHairVideoDressesTheKicker) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(WaitForPlayerAim(10.0));
    Pelican::VintorSoccer::Pvp_Sizer* sizer = Match()->player->Sizer();
    const char* grow = "PvpCanvas/UiPvpBooster/Boosters/BtnGrowSize";
    const char* shrink = "PvpCanvas/UiPvpBooster/Boosters/BtnShrinkGoal";

    // Grow-size twice: one size up each time, and the button goes off at the tallest size.
    ASSERT_TRUE(driver.Click(grow));
    ASSERT_TRUE(RunUntil([&] { return sizer->CurrentTypeSize() == TypeSize::MEDIUM; }, 8.0));
    EXPECT_TRUE(Interactable(driver, grow));
    ASSERT_TRUE(driver.Click(grow));
    ASSERT_TRUE(RunUntil([&] { return sizer->CurrentTypeSize() == TypeSize::LONG; }, 8.0));
    EXPECT_FALSE(Interactable(driver, grow));
    // Shrink-goal: the player's goal takes its small form, and the button stays off while it lasts.
    ASSERT_TRUE(driver.Click(shrink));
    ASSERT_TRUE(RunUntil([] { return Match()->playerGoal->isShrunk; }, 8.0));
    EXPECT_FALSE(Interactable(driver, shrink));

    // The hair button's preview names the hair its video grants.
    std::string offered = Match()->screens.booster->BtnChangeHair()->currentHair;
    ASSERT_FALSE(offered.empty());
    ASSERT_TRUE(driver.Click("PvpCanvas/UiPvpBooster/Boosters/BtnChangeHair"));
    ASSERT_TRUE(RunUntil([&] { return sizer->currentHair == offered; }, 8.0));
    const auto& skin = sizer->CurrentSkinChanger()->mixSkin;
    EXPECT_NE(std::find(skin.begin(), skin.end(), std::string("hair/").append(offered)), skin.end());

    // Both last this turn and the next two; the check at the start of the third player turn after this one
    // ends them, the kicker back at the short size.
    for (int turn = 1; turn <= 2; ++turn) {
        ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() != TypeTurn::PLAYER; }, 25.0));
        ASSERT_TRUE(WaitForPlayerAim(40.0)) << turn;
        EXPECT_EQ(sizer->CurrentTypeSize(), TypeSize::LONG) << turn;
        EXPECT_TRUE(Match()->playerGoal->isShrunk) << turn;
    }
    ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() != TypeTurn::PLAYER; }, 25.0));
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    ASSERT_TRUE(WaitForPlayerAim(40.0));
    EXPECT_EQ(sizer->CurrentTypeSize(), TypeSize::SHORT);
    EXPECT_EQ(audio.CountStarts("soccer_booster_shrinksize"), 1);  // the kicker's shrink is heard
    EXPECT_FALSE(Match()->playerGoal->isShrunk);
    EXPECT_TRUE(Interactable(driver, grow));
    EXPECT_TRUE(Interactable(driver, shrink));
    // The hair outlives the size changes.
    EXPECT_EQ(sizer->currentHair, offered);
}

// The player's aim: full power at a quarter of the screen, 5 % or less disarms and a release then keeps the
// turn with the booster panel back; the kicker turns only while the aim is held; dragging back to within a
// pixel of the press keeps the last arming, so the release kicks.
TEST_F(SoccerPvpMatchTest, AWeakPullKeepsTheTurnAndAPullBackToThePressPointKeepsTheArming) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(WaitForPlayerAim(20.0));
    Pelican::VintorSoccer::Pvp_Player* kicker = Match()->player.get();
    EXPECT_EQ(kicker->forcePercentageCap, 480.0f);
    Pull({564, 1000});
    EXPECT_EQ(kicker->ForcePercentage(), 0.05f);  // after the release: the fraction
    EXPECT_FALSE(kicker->shotEnabled);
    EXPECT_FALSE(kicker->isFacingRight);
    EXPECT_EQ(Match()->TurnManager().CurrentTurn(), TypeTurn::PLAYER);
    EXPECT_EQ(kicker->CurrentBall(), nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(driver.IsVisible("PvpCanvas/UiPvpBooster/Boosters/BtnGrowSize"));
    EXPECT_FALSE(kicker->isFacingRight);  // not held: no turn back
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, {540, 1000});
    RunFrames(1);
    EXPECT_FALSE(driver.IsVisible("PvpCanvas/UiPvpBooster/Boosters/BtnGrowSize"));
    in.InjectPointerMove(0, {300, 1000});
    RunFrames(2);
    EXPECT_EQ(kicker->ForcePercentage(), 50.0f);
    EXPECT_TRUE(kicker->shotEnabled);
    EXPECT_TRUE(kicker->isFacingRight);
    in.InjectPointerMove(0, {540.5f, 1000});
    RunFrames(1);
    EXPECT_TRUE(kicker->shotEnabled);
    in.InjectPointerUp(0, {540.5f, 1000});
    RunFrames(2);
    EXPECT_NE(kicker->CurrentBall(), nullptr);
    EXPECT_EQ(Match()->TurnManager().CurrentTurn(), TypeTurn::WAIT);
    // The ball comes to rest: it leaves in the effect table's white smoke where it lay, then the rival plays.
    int smoke = 0;
    float off = 1e9f;
    engine::Ref<PvpProjectile> ball(kicker->CurrentBall());
    Match()->dataVfx.dictVfx[Pelican::VintorSoccer::Pvp_TypeFx::SMOKE_WHITE_BLAST] = [&](engine::Vector3 p) {
        ++smoke;
        if (ball) off = (p - ball->transform()->position()).magnitude();
    };
    ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() == TypeTurn::ENEMY; }, 15.0));
    EXPECT_EQ(smoke, 1);
    EXPECT_LT(off, 0.01f);
    Match()->dataVfx.dictVfx.clear();
}

// An unavailable goal lets a ball through without a goal and shows faded; an available one scores for the
// other side, halts the clock, shows the banner half a second on and hands the turn over 1.5 s later.
// The clouds drift left and come back in from the far side.
TEST_F(SoccerPvpMatchTest, OnlyAnAvailableGoalScoresForTheOtherSideAndTheCloudsDriftRound) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(WaitForPlayerAim(20.0));
    Pelican::VintorSoccer::Pvp_Player* kicker = Match()->player.get();
    Pull({500, 1000});
    ASSERT_NE(kicker->CurrentBall(), nullptr);
    engine::Collider2D* ball = kicker->CurrentBall()->Collider();
    Pelican::VintorSoccer::Pvp_Goal* goal = Match()->enemyGoal.get();
    ASSERT_FALSE(goal->arrRenderer.empty());
    goal->arrRenderer.front()->color = engine::Color(0.2f, 0.4f, 0.6f, 1);  // a block tinted by hand
    goal->ToggleAvailable(false);
    for (const auto& r : goal->arrRenderer) {
        EXPECT_FLOAT_EQ(r->color.r, 1.0f);
        EXPECT_FLOAT_EQ(r->color.g, 1.0f);
        EXPECT_FLOAT_EQ(r->color.b, 1.0f);
        EXPECT_FLOAT_EQ(r->color.a, 0.75f);
    }
    goal->OnTriggerEnter2D(ball);
    goal->OnTriggerExit2D(ball);
    EXPECT_EQ(Match()->Secretary().playerScore, 0);
    goal->ToggleAvailable(true);
    for (const auto& r : goal->arrRenderer) EXPECT_EQ(r->color, engine::Color(1, 1, 1, 1));
    goal->OnTriggerEnter2D(ball);
    goal->OnTriggerExit2D(ball);
    EXPECT_EQ(Match()->Secretary().playerScore, 1);
    EXPECT_EQ(Match()->Secretary().enemyScore, 0);
    EXPECT_EQ(Match()->TurnManager().CurrentTurn(), TypeTurn::EMPTY);
    EXPECT_FALSE(Match()->TurnManager().IsMatchCounting());
    RunSeconds(0.45);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    RunSeconds(0.1);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    RunSeconds(1.4);
    EXPECT_EQ(Match()->TurnManager().CurrentTurn(), TypeTurn::EMPTY);
    RunSeconds(0.1);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    EXPECT_EQ(Match()->TurnManager().CurrentTurn(), TypeTurn::ENEMY);
    EXPECT_TRUE(Match()->TurnManager().IsMatchCounting());

    auto* cloud = E().FindObjectOfType<Pelican::VintorSoccer::LoopSkyBackground>();
    ASSERT_NE(cloud, nullptr);
    float x = cloud->transform()->localPosition().x;
    RunSeconds(1.0);
    EXPECT_NEAR(cloud->transform()->localPosition().x, x - cloud->scrollSpeed, 0.05f);
    cloud->transform()->setLocalPosition({-cloud->boundX + 0.001f, 1, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(cloud->transform()->localPosition().x, cloud->boundX);
}

// The rival's boosters: grow-size makes it one size larger and shrink-goal shrinks its own goal; each goes
// off in the third lifetime check after it came on, and that check marks the turn as booster-free.
TEST_F(SoccerPvpMatchTest, TheRivalsBoostersGrowItOrShrinkItsGoalForThreeOfItsTurns) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    using Pelican::VintorSoccer::TypePvpEnemyBooster;
    ASSERT_EQ(Pelican::VintorSoccer::Pvp_EnemyBoosterManager::Instance(), Match()->enemyBoosters.get());
    Pelican::VintorSoccer::Pvp_EnemyBoosterManager& boosters = *Match()->enemyBoosters;
    Pelican::VintorSoccer::Pvp_Sizer* sizer = Match()->enemy->Sizer();
    boosters.ActivateBooster(TypePvpEnemyBooster::GROW_SIZE);
    EXPECT_EQ(sizer->CurrentTypeSize(), TypeSize::MEDIUM);
    boosters.ActivateBooster(TypePvpEnemyBooster::SHRINK_GOAL);
    EXPECT_TRUE(Match()->enemyGoal->isShrunk);
    EXPECT_FALSE(Match()->playerGoal->isShrunk);
    EXPECT_FALSE(boosters.CheckBooster());
    EXPECT_FALSE(boosters.CheckBooster());
    EXPECT_TRUE(boosters.IsActivatingAnyBooster());
    EXPECT_FALSE(Match()->enemy->isThisTurnDeactivateBooster);
    EXPECT_TRUE(boosters.CheckBooster());
    EXPECT_FALSE(boosters.IsActivatingAnyBooster());
    EXPECT_EQ(sizer->CurrentTypeSize(), TypeSize::SHORT);
    EXPECT_FALSE(Match()->enemyGoal->isShrunk);
    EXPECT_TRUE(Match()->enemy->isThisTurnDeactivateBooster);
}

TEST_F(SoccerPvpMatchTest, ABallThatComesToRestOnTheGoalLineAndIsRemovedThereNeverScores) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    ASSERT_TRUE(WaitForPlayerAim(10.0));
    PvpGameplayManager* m = Match();
    // A ball dropped onto the rival's goal line as the player's kick: it enters the goal's trigger and stays.
    engine::Vector3 line = m->enemyGoal->transform()->position();
    PvpProjectile* ball = SimplePool::Spawn<PvpProjectile>(
        m->player->Baller()->ballPrefab, {line.x, line.y + 0.4f, 0}, engine::Quaternion::identity());
    ASSERT_NE(ball, nullptr);
    m->CollisionHandler()->AddBall(ball->Collider(), ball);
    m->player->SetCurrentBall(ball);
    m->TurnManager().OnKicked(TypeTurn::PLAYER);
    RunSeconds(0.5);
    EXPECT_EQ(Match()->enemyGoal->listTriggeredBalls.size(), 1u);
    // The wait ends with the ball at rest, the ball goes, and the rival plays next with the score untouched.
    ASSERT_TRUE(RunUntil([] { return Match()->TurnManager().CurrentTurn() == TypeTurn::ENEMY; }, 12.0));
    EXPECT_EQ(Match()->CollisionHandler()->dictBall.size(), 0u);
    EXPECT_EQ(Match()->Secretary().playerScore, 0);
    EXPECT_EQ(Match()->Secretary().enemyScore, 0);
}

// A removed ball goes back to its pool and the next kick takes it out again as a fresh ball: falling, and
// passing through its new kicker's body only. Leaving the match takes the ball pool along and parks the dots.
TEST_F(SoccerPvpMatchTest, ARemovedBallIsTheNextKicksBallAgainAndLeavingTakesItsPoolAlong) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    engine::Ref<PvpProjectile> ball = ScoredBallBackInPool(driver);
    ASSERT_TRUE(ball);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPvp::kBallTemplate), 1);
    ASSERT_TRUE(RunUntil([] { return Match()->enemy->CurrentBall() != nullptr; }, 40.0));
    EXPECT_EQ(Match()->enemy->CurrentBall(), ball.get());
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPvp::kBallTemplate), 0);
    EXPECT_EQ(ball->Rb()->gravityScale(), 1.0f);
    engine::Physics2D& physics = engine::Physics2D::Get();
    EXPECT_TRUE(physics.GetIgnoreCollision(ball->Collider(), Match()->enemy->Baller()->bodyCollider.get()));
    EXPECT_FALSE(physics.GetIgnoreCollision(ball->Collider(), Match()->player->Baller()->bodyCollider.get()));
    ASSERT_TRUE(WaitForPlayerAim(40.0));
    SimpleLevelMenuManager::Instance()->ReturnToMainMenu();
    RunSeconds(1.0);
    ASSERT_EQ(Match(), nullptr);
    EXPECT_FALSE(ball);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPvp::kBallTemplate), 0);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPieces::kTrajectoryDotTemplate), 5);
}

// A ball waiting in the pool's storage when the match is left goes with its pool, and none is left there
// once the soccer scene is gone too.
TEST_F(SoccerPvpMatchTest, ABallParkedWhenTheMatchIsLeftIsClearedWithItsPool) {
    StartApp();
    engine::UiDriver driver(E());
    StartMatch(driver);
    engine::Ref<PvpProjectile> ball = ScoredBallBackInPool(driver);
    ASSERT_TRUE(ball);
    Pelican::PrefabStorage* storage = Pelican::PrefabStorage::Instance();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(ball->transform()->parent(), storage->transform());
    ASSERT_EQ(SimplePool::GetStackCount(SoccerPvp::kBallTemplate), 1);

    SimpleLevelMenuManager::Instance()->ReturnToMainMenu();
    RunSeconds(1.0);
    ASSERT_EQ(Match(), nullptr);
    EXPECT_FALSE(ball);
    GM()->LoadHome();
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    for (const auto& child : storage->gameObject()->children()) {
        auto* member = child->GetComponent<PoolMember>();
        EXPECT_FALSE(member && member->myPool == SoccerPvp::kBallTemplate) << "a ball is still parked";
    }
}

}  // namespace
