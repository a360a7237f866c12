#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/SimplePool.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/AimingDisplayer.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/CampaignRemovableObject.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/D_Projectile.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/campaign/Goal.h"
#include "minigames/soccer/campaign/LevelKit.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/FixSizeCameraWin.h"
#include "minigames/soccer/hub/FxController.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/D_ConfigAI.h"
#include "minigames/soccer/shop/UiChooseTeam.h"
#include "tests/minigames/soccer/SoccerSceneFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Pelican::VintorSoccer::TypeFeedback;

class SoccerRulesTest : public soccertest::SoccerSceneTest {
protected:
    // Into the saved campaign level, started.
    SingleLobbyManager* Play(engine::UiDriver&) { return PlayCampaign(); }
    engine::Input& In() { return engine::Input::Of(E()); }
    // Whether the analytics stand-in wrote an event of that name with that reason.
    bool Events(const std::string& name, const std::string& reason) {
        engine::PlatformServices& services = E().System<engine::PlatformServices>();
        services.analytics();
        services.simulatedAnalytics()->FlushLog();
        std::ifstream file(services.simulatedAnalytics()->LogPath());
        std::string line;
        while (std::getline(file, line)) {
            auto record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_discarded() || record.value("name", "") != name) continue;
            if (record.contains("params") && record["params"].value("reason", "") == reason) return true;
        }
        return false;
    }
};

// An enemy's health is its AI data's; a hit at 3.0 kills one of the default health, at 2.9 it survives.
TEST_F(SoccerRulesTest, AnEnemysHealthComesFromItsAIDataAndAHitAtTheThresholdKillsIt) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Enemy* plain = SoccerLevelKit::AddEnemy(level, {40, 0}, false);
    Enemy* tough = SoccerLevelKit::AddEnemy(level, {44, 0}, false);
    EXPECT_EQ(plain->dataAI, SoccerLevelKit::CampaignAI());
    auto data = std::make_shared<D_ConfigAI>();
    data->Health = 250.0f;
    tough->dataAI = data;
    RunFrames(1);
    EXPECT_FLOAT_EQ(plain->currentHealth, 100.0f);
    EXPECT_FLOAT_EQ(tough->currentHealth, 250.0f);
    tough->Damage(100.0f);
    EXPECT_FALSE(tough->GetIsDead());
    EXPECT_FLOAT_EQ(tough->currentHealth, 150.0f);

    engine::Collision2D hit;
    hit.relativeVelocity = {2.9f, 0};
    plain->OnCollisionEnter2D(hit);
    EXPECT_FALSE(plain->GetIsDead());
    EXPECT_FLOAT_EQ(plain->collisionDamage, 2.9f);
    hit.relativeVelocity = {0, -3.0f};
    plain->OnCollisionEnter2D(hit);
    EXPECT_TRUE(plain->GetIsDead());
}

// Ball icons: one on per ball left, the rest spent and tinted; none left shows the warning.
TEST_F(SoccerRulesTest, TheBallIconsShowTheBallsLeftAndTheWarningAtNone) {
    engine::UiDriver driver(E());
    ASSERT_NE(Play(driver), nullptr);
    UiSingleInGame* screen = SimpleLevelMenuManager::Instance()->UISingleInGame();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ammoImgs.size(), 6u);
    screen->ToggleWarning(false);
    screen->UpdateAmmo(3);
    for (size_t i = 0; i < screen->ammoImgs.size(); ++i) {
        engine::Image* icon = screen->ammoImgs[i].get();
        EXPECT_EQ(icon->sprite(), i < 3 ? screen->ammoOn : screen->ammoOff) << i;
        EXPECT_EQ(icon->color, i < 3 ? engine::Color::white() : screen->offColor) << i;
    }
    EXPECT_FALSE(screen->outOfBallWarning->activeSelf());
    screen->UpdateAmmo(0);
    for (auto& icon : screen->ammoImgs) EXPECT_EQ(icon->sprite(), screen->ammoOff);
    EXPECT_TRUE(screen->outOfBallWarning->activeSelf());
}

// A puff comes from its pool and goes back after its delay, each time it is spawned.
TEST_F(SoccerRulesTest, APuffGoesBackToItsPoolAfterItsDelayEachTimeItComesOut) {
    ASSERT_NE(OpenSoccer(), nullptr);
    SoccerPieces::Puff(E(), nullptr, {1, 2, 0}, engine::Color(1, 0, 0, 1), 0.5f, 2.0f);
    engine::SceneObject* fx = E().FindObjectOfType<Pelican::VintorSoccer::FxController>()->gameObject();
    EXPECT_EQ(fx->transform()->localScale().x, 0.5f);
    RunSeconds(1.9);
    EXPECT_TRUE(fx->activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPieces::kPuffTemplate), 1);
    SoccerPieces::Puff(E(), nullptr, {0, 0, 0}, engine::Color::white(), 1.0f, 2.0f);
    EXPECT_TRUE(fx->activeSelf());  // the same puff again
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPieces::kPuffTemplate), 0);
    RunSeconds(2.1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(Pelican::VintorSoccer::FxController().timeDelayDespawn, 2.0f);
}

// The win screen's camera takes the PvP size outside the campaign and the campaign size in it.
TEST_F(SoccerRulesTest, TheWinCameraIsSizedForTheModeAsTheWinScreenComesOn) {
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    auto* fit =
        hub->uIGameWin->gameObject()->GetComponentInChildren<Pelican::VintorSoccer::FixSizeCameraWin>(true);
    ASSERT_NE(fit, nullptr);
    for (int mode : {SimpleLevelMenuManager::kModePvp, SimpleLevelMenuManager::kModeCampaign}) {
        hub->gameMode = mode;
        hub->uIGameWin->Show(true, false);
        RunFrames(1);
        EXPECT_EQ(fit->cameraWin->orthographicSize, mode == 0 ? fit->sizeCampaign : fit->sizePvp) << mode;
        hub->uIGameWin->Show(false, false);
        RunFrames(1);
    }
    EXPECT_NE(fit->sizeCampaign, fit->sizePvp);
}

// Random skies and platforms never repeat back to back while there are two or more.
TEST_F(SoccerRulesTest, RandomSkiesAndPlatformsNeverRepeatBackToBack) {
    Pelican::VintorSoccer::D_Config config;
    auto sprite = [] { return std::make_shared<engine::Sprite>(); };
    config.arrSky = {sprite()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(config.GetRandomSky(), config.arrSky[0]);
    config.arrSky = {sprite(), sprite()};
    config.arrPlatform = {sprite(), sprite(), sprite()};
    engine::SpriteRef sky = config.GetRandomSky(), platform = config.GetRandomPlatform();
    for (int i = 0; i < 200; ++i) {
        engine::SpriteRef nextSky = config.GetRandomSky(), nextPlatform = config.GetRandomPlatform();
        ASSERT_NE(nextSky, sky) << i;
        ASSERT_NE(nextPlatform, platform) << i;
        sky = nextSky, platform = nextPlatform;
    }
    config.GetSky(1);  // a chosen sky counts as the last one too
    EXPECT_EQ(config.GetRandomSky(), config.arrSky[0]);
}

TEST_F(SoccerRulesTest, PowerFollowsTheDragUpToAQuarterOfTheScreenAndWeakDragsShootNothing) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Player* kicker = level->player.get();
    ASSERT_EQ(kicker->forcePercentageCap, 480.0f);  // 1920 / 4
    struct Case {
        float drag;
        float preview;  // the floored percentage while held
        bool shoots;
    };
    for (Case c : {Case{240, 50, true}, Case{600, 100, true}, Case{24, 5, false}, Case{30, 6, true}}) {
        int before = kicker->ammo();
        In().InjectPointerDown(0, {540, 900});
        RunFrames(1);
        In().InjectPointerMove(0, {540 - c.drag, 900});
        RunFrames(1);
        EXPECT_EQ(kicker->GetForcePercentage(), c.preview) << c.drag;
        In().InjectPointerUp(0, {540 - c.drag, 900});
        RunFrames(1);
        EXPECT_EQ(kicker->ammo(), before - (c.shoots ? 1 : 0)) << c.drag;
        EXPECT_NEAR(kicker->GetForcePercentage(), std::min(c.drag / 480.0f, 1.0f), 1e-4) << c.drag;
        kicker->setAmmo(3);
        RunSeconds(0.3);
    }
    // Force bands by level.
    const D_Projectile& data = D_Projectile::Default();
    EXPECT_EQ(data.CampaignForce(10), 8.0f);
    EXPECT_EQ(data.CampaignForce(11), 10.0f);
    EXPECT_EQ(data.CampaignForce(19), 10.0f);
    EXPECT_EQ(data.CampaignForce(20), 13.0f);
}

TEST_F(SoccerRulesTest, AStrongDragShakesTheCameraAndDamageEndsTheDragWithItsShakeAndPreview) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Player* kicker = level->player.get();
    Pelican::VintorSoccer::FeelManager* feel = SimpleLevelMenuManager::Instance()->FeelManager();
    In().InjectPointerDown(0, {540, 900});
    RunFrames(1);
    In().InjectPointerMove(0, {540 - 460, 900 - 100});
    RunFrames(2);
    ASSERT_TRUE(feel->IsPlaying(TypeFeedback::AIMING_CAMERA_SHAKE));
    ASSERT_TRUE(kicker->listSprite.front()->activeSelf());
    engine::SendMessage(kicker->gameObject(), "Damage", 10.0f);
    EXPECT_FALSE(kicker->GetIsTouch());
    EXPECT_FALSE(feel->IsPlaying(TypeFeedback::AIMING_CAMERA_SHAKE));
    EXPECT_FALSE(kicker->listSprite.front()->activeSelf());
    EXPECT_FALSE(kicker->AimingDisplayer()->fxScan->activeSelf());
    // The release of the dropped drag shoots nothing.
    In().InjectPointerUp(0, {80, 800});
    RunFrames(1);
    EXPECT_EQ(kicker->ammo(), 3);
    // 100 damage kills; the level is lost, not failed.
    engine::SendMessage(kicker->gameObject(), "Damage", 95.0f);
    RunSeconds(1.5);
    EXPECT_EQ(level->Result, LevelResult::Lose);
}

// The kicker turns to face its shot (a vertical pull faces right), the label reads power and angle, the
// aiming dots light by power, the shake stops below 90 %, the release shoots along the last hold point and
// the last ball leaves none at the feet.
TEST_F(SoccerRulesTest, TheKickerFacesItsShotReadsItsAimAndShootsFromTheLastHoldPoint) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Player* kicker = level->player.get();
    Pelican::VintorSoccer::AimingDisplayer* aim = kicker->AimingDisplayer();
    Pelican::VintorSoccer::FeelManager* feel = SimpleLevelMenuManager::Instance()->FeelManager();
    auto label = [aim] { return aim->txtInfo->text; };
    auto lit = [aim] {
        int n = 0;
        for (auto& d : aim->listDot) n += d && d->activeSelf() ? 1 : 0;
        return n;
    };
    kicker->setAmmo(1);
    In().InjectPointerDown(0, {540, 900});
    RunFrames(1);
    EXPECT_EQ(label(), "Power: 0%\nAngle: 0\xC2\xB0");
    ASSERT_EQ(aim->listDot.size(), 8u);
    In().InjectPointerMove(0, {540 + 240, 900});
    RunFrames(1);
    // The angle is read before the turn: the shot points away from where the kicker faced.
    EXPECT_FALSE(kicker->isFacingRight);
    EXPECT_EQ(label(), "Power: 50%\nAngle: 180\xC2\xB0");
    EXPECT_EQ(lit(), 4);
    In().InjectPointerMove(0, {540, 900 + 240});
    RunFrames(1);
    EXPECT_TRUE(kicker->isFacingRight);
    EXPECT_EQ(label(), "Power: 50%\nAngle: 90\xC2\xB0");
    In().InjectPointerMove(0, {540 - 460, 900});
    RunFrames(1);
    EXPECT_TRUE(feel->IsPlaying(TypeFeedback::AIMING_CAMERA_SHAKE));
    In().InjectPointerMove(0, {540 - 300, 900});
    RunFrames(1);
    EXPECT_FALSE(feel->IsPlaying(TypeFeedback::AIMING_CAMERA_SHAKE));
    EXPECT_EQ(lit(), 5);
    // Released somewhere else: the shot still follows the last hold point, to the right and level.
    In().InjectPointerUp(0, {540 + 300, 600});
    RunFrames(2);
    EXPECT_NEAR(kicker->GetForcePercentage(), 300.0f / 480.0f, 1e-4);
    ASSERT_FALSE(level->listProjectiles.empty());
    engine::Vector2 v = level->listProjectiles.back()->Rb()->velocity();
    EXPECT_GT(v.x, 1.0f);
    EXPECT_LT(std::fabs(v.y), 0.5f);
    EXPECT_EQ(kicker->ammo(), 0);
    EXPECT_FALSE(kicker->Baller()->defaultBall->gameObject()->activeSelf());
    EXPECT_FALSE(aim->fxScan->activeSelf());
}

TEST_F(SoccerRulesTest, OneResultPerLevelAndTheLaterRequestIsRefusedWithItsLine) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    testsupport::LogCapture log;
    level->EndGame(LevelResult::Win, 0.0f);
    level->EndGame(LevelResult::Lose, 0.0f);
    EXPECT_EQ(level->Result, LevelResult::Win);
    EXPECT_TRUE(log.Contains("Level has already ended with result Win but another request for result Lose"));
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/Screens/UIGameWin/BtnHome"));
}

// A ball counts as moving above 0.1 of speed or 1 degree a second of spin; spent balls that keep moving
// hold the decision for 5 s, after which the level fails half a second later; a goal meanwhile wins.
TEST_F(SoccerRulesTest, SpentBallsThatKeepSpinningFailTheLevelAfterFiveSecondsUnlessAGoalComes) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    engine::SceneObject* o = level->gameObject()->CreateChild("SpinningBall");
    o->transform()->setPosition({500, 500, 0});
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    body->setAngularDrag(0.0f);
    auto* ball = o->AddComponent<Projectile>();
    ball->rb = body;
    RunFrames(1);
    ASSERT_EQ(level->listProjectiles.size(), 1u);
    struct Case {
        engine::Vector2 velocity;
        float spin;
        bool moving;
    } cases[] = {{{0.2f, 0}, 0, true},
                 {{0.05f, 0.05f}, 0, false},
                 {{0, 0}, 2, true},
                 {{0, 0}, -2, true},
                 {{0, 0}, 0.5f, false}};
    for (const Case& c : cases) {
        body->setVelocity(c.velocity);
        body->setAngularVelocity(c.spin);
        EXPECT_EQ(level->AreBallsMoving(), c.moving) << c.velocity.x << " " << c.spin;
    }
    // The last ball spent with the spinning ball in play: the screen goes at once, no result for 5 s.
    body->setVelocity({0, 0});
    body->setAngularVelocity(90.0f);
    level->player->setAmmo(0);
    RunFrames(2);
    EXPECT_TRUE(level->isDecidingResult);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    RunSeconds(0.5);
    EXPECT_FALSE(hub->UISingleInGame()->IsShow());
    RunSeconds(4.3);
    EXPECT_EQ(level->Result, LevelResult::NotDecided);
    RunSeconds(0.8);
    EXPECT_EQ(level->Result, LevelResult::Failed);
    EXPECT_TRUE(level->IsEndgaming);
}

TEST_F(SoccerRulesTest, AGoalWhileTheSpentBallsRollEndsTheDecisionWithoutARequest) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    testsupport::LogCapture log;
    // The first level has no enemy: the kicker stands in the win pose from its first frame until touched.
    ASSERT_TRUE(level->enemies.empty());
    EXPECT_TRUE(level->IsWon);
    EXPECT_EQ(level->player->GetCurrentState(), PlayerState::SINGLE_WIN);
    level->player->setAmmo(0);
    RunFrames(2);
    ASSERT_TRUE(level->isDecidingResult);
    // The goal's celebration takes over before the decision's half second is out.
    level->IsEndgaming = true;
    level->EndGame(LevelResult::Win, 0.25f);
    RunSeconds(1.5);
    EXPECT_EQ(level->Result, LevelResult::Win);
    EXPECT_FALSE(log.Contains("Level has already ended"));
}

// Only a registered ball that entered the goal zone while the level was live scores, and only by leaving
// it; the first to leave ends the level, the banner comes 1.1 s later and the win request 3.1 s later.
TEST_F(SoccerRulesTest, ABallScoresByLeavingTheGoalZoneAndTheCelebrationAsksForTheWinAfterThreeSeconds) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Pelican::VintorSoccer::Goal* goal = level->Goal();
    ASSERT_NE(goal, nullptr);
    Projectile* a = SoccerLevelKit::MakeBall(E(), {50, 50, 0});
    Projectile* b = SoccerLevelKit::MakeBall(E(), {60, 50, 0});
    Projectile* stranger = SoccerLevelKit::MakeBall(E(), {70, 50, 0});
    RunFrames(1);
    for (Projectile* p : {a, b}) level->CollisionManager()->AddProjectile(p->Collider(), p);
    goal->OnTriggerEnter2D(stranger->Collider());
    goal->OnTriggerExit2D(stranger->Collider());
    goal->OnTriggerExit2D(a->Collider());  // never entered
    EXPECT_FALSE(level->IsEndgaming);
    goal->OnTriggerEnter2D(a->Collider());
    goal->OnTriggerEnter2D(b->Collider());
    RunSeconds(0.5);
    EXPECT_FALSE(level->IsEndgaming);  // at rest inside: no goal
    goal->OnTriggerExit2D(a->Collider());
    EXPECT_TRUE(level->IsEndgaming);
    goal->OnTriggerExit2D(b->Collider());  // the level is ending: ignored
    EXPECT_EQ(goal->listTriggeredBalls.size(), 1u);
    RunSeconds(1.05);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    RunSeconds(0.1);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    RunSeconds(1.85);
    EXPECT_EQ(level->Result, LevelResult::NotDecided);
    RunSeconds(0.1);
    EXPECT_EQ(level->Result, LevelResult::Win);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/PopupGoal/TxtGoal"));
    // The rival's flag is any flag but the player's.
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(Pelican::VintorSoccer::Goal::DrawOpponentFlag(12, 3));
    EXPECT_EQ(drawn.count(3), 0u);
    EXPECT_EQ(drawn.size(), 11u);
}

// Impacts from 6 to 15 (both included) leave the small puff, faster ones the big one, slower ones none.
TEST_F(SoccerRulesTest, TheImpactPuffFollowsTheSpeedOfTheHit) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Projectile* ball = SoccerLevelKit::MakeBall(E(), {50, 50, 0});
    RunFrames(1);
    std::string puff;
    ball->fxImpactSmall = [&puff](engine::Vector3) { puff = "small"; };
    ball->fxImpact = [&puff](engine::Vector3) { puff = "big"; };
    engine::SceneObject* wall = level->gameObject()->CreateChild("Wall");
    for (auto [speed, want] : {std::pair{5.99f, ""}, std::pair{6.0f, "small"}, std::pair{15.0f, "small"},
                               std::pair{15.01f, "big"}}) {
        puff.clear();
        engine::Collision2D hit;
        hit.gameObject = wall;
        hit.relativeVelocity = {speed, 0};
        hit.contacts.push_back({});
        ball->OnCollisionEnter2D(hit);
        EXPECT_EQ(puff, want) << speed;
    }
}

TEST_F(SoccerRulesTest, BounceSurfacesSendABallOffAtTheBounceSpeed) {
    engine::UiDriver driver(E());
    E().prefs().SetInt("Soccer_CampaignLevel", 11);  // the springy pad
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Projectile* ball = SoccerLevelKit::MakeBall(E(), {0.6f, -2.5f, 0});
    ASSERT_NE(ball, nullptr);
    RunFrames(1);
    ball->Rb()->setVelocity({0, -3});
    float fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        fastest = std::max(fastest, ball->Rb()->velocity().magnitude());
    }
    EXPECT_NEAR(fastest, D_Projectile::Default().bounceForce, 0.6f);
}

TEST_F(SoccerRulesTest, TheAddBallCoinButtonChargesFiveHundredStarsOrSaysThereAreTooFew) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    Store()->AddStar(600 - Store()->GetStar());
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiSingleInGame/Top/BtnMoreBalls"));
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiPopupAddBall/Panel/BtnCoin"));
    RunSeconds(0.6);
    EXPECT_EQ(level->player->ammo(), 6);
    EXPECT_EQ(Store()->GetStar(), 100);
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiSingleInGame/Top/BtnMoreBalls"));
    RunSeconds(0.6);
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiPopupAddBall/Panel/BtnCoin"));
    RunSeconds(0.3);
    EXPECT_EQ(level->player->ammo(), 6);
    EXPECT_EQ(Store()->GetStar(), 100);
    EXPECT_EQ(Ui()->uiPopupNoti->LastText(), "NOT ENOUGH STAMPS!!!");
    // The video button grants three.
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiPopupAddBall/Panel/BtnVideo"));
    RunSeconds(4.0);
    EXPECT_EQ(level->player->ammo(), 9);
}

TEST_F(SoccerRulesTest, BoostersRemoveOneObstacleAndReturnTheScreenAndDoNothingOnAnEmptyList) {
    engine::UiDriver driver(E());
    E().prefs().SetInt("Soccer_CampaignLevel", 2);  // one wooden wall
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    auto* boosters = Pelican::VintorSoccer::BoosterManager::Instance();
    ASSERT_EQ(level->listRemovableObject.size(), 1u);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Boosters/BtnDynamite"));
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Boosters/BtnRedCard"));
    engine::SceneObject* wall = level->listRemovableObject[0]->removeSprite->gameObject();
    boosters->ActivateBooster(Pelican::VintorSoccer::TypeBooster::CP_BREAK_MAP);
    EXPECT_TRUE(level->listRemovableObject.empty());
    EXPECT_FALSE(level->player->IsControllable());
    RunSeconds(0.5);
    EXPECT_FALSE(wall->activeSelf());
    EXPECT_TRUE(level->player->IsControllable());
    RunSeconds(0.8);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Top/TxtCompetition"));  // back at 1.5 s
    RunSeconds(0.4);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Top/TxtCompetition"));
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Boosters/BtnDynamite"));
    // Nothing left to remove: the booster does nothing at all.
    boosters->ActivateBooster(Pelican::VintorSoccer::TypeBooster::CP_BREAK_MAP);
    boosters->ActivateBooster(Pelican::VintorSoccer::TypeBooster::CP_RED_CARD);
    EXPECT_TRUE(level->player->IsControllable());
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/UiSingleInGame/Top/TxtCompetition"));
}

TEST_F(SoccerRulesTest, FlagDrawsShowTheOnlyIconAndAShortDeckHidesItemsButTheGoalStillGetsAFlag) {
    EXPECT_EQ(Pelican::VintorSoccer::Goal::DrawOpponentFlag(0, 0), -1);
    EXPECT_EQ(Pelican::VintorSoccer::Goal::DrawOpponentFlag(1, 0), 0);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Pelican::VintorSoccer::Goal::DrawOpponentFlag(12, 3));
    EXPECT_EQ(drawn.count(3), 0u);
    EXPECT_EQ(drawn.size(), 11u);

    engine::UiDriver driver(E());
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    auto* popup = dynamic_cast<Pelican::VintorSoccer::UiChooseTeam*>(hub->uiChooseTeam.get());
    ASSERT_NE(popup, nullptr);
    // Two flags in every competition: the player's, one item, and the goal from the whole list.
    Pelican::VintorSoccer::D_Flag few;
    for (auto* list : {&few.arrFlagVarden, &few.arrFlagMirso, &few.arrFlagEuroClubs})
        *list = {popup->ownFlags.arrFlagMirso[0], popup->ownFlags.arrFlagMirso[1]};
    popup->dataFlag = &few;
    popup->Show(true, false);
    EXPECT_NE(popup->currentFlag, nullptr);
    EXPECT_TRUE(popup->arrItem[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->arrItem[1]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->arrItem[2]->gameObject()->activeSelf());
    EXPECT_NE(popup->goalFlag, nullptr);
}

// Each showing of the campaign's popup moves its competition counter on (2, 3, ... 9, 0, 1, ...) and picks
// the competition by the counter: 1 Varden, 2 Mirso, 0 the champions. The equipped flag is offered free and
// never among the video flags; with none equipped the deck's first flag is.
TEST_F(SoccerRulesTest, TheCompetitionCounterWrapsAtTenAndTheEquippedFlagIsTheFreeOne) {
    using Pelican::VintorSoccer::TypeCompetition;
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    auto* popup = dynamic_cast<Pelican::VintorSoccer::UiChooseTeam*>(hub->uiChooseTeam.get());
    ASSERT_NE(popup, nullptr);
    const int counts[] = {2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
    popup->competitionCount = 1;
    for (int want : counts) {
        popup->Show(true, false);
        EXPECT_EQ(popup->competitionCount, want);
        const TypeCompetition c = want % 3 == 1   ? TypeCompetition::VARDEN
                                  : want % 3 == 2 ? TypeCompetition::MIRSO
                                                  : TypeCompetition::CHAMPIONS_LEAGUE;
        EXPECT_EQ(Pelican::VintorSoccer::UiChooseTeam::GetCompetition(popup->competitionCount), c);
        popup->Show(false, false);
    }

    const Pelican::DataTextureSkin& skins =
        popup->dataTextureSkin ? *popup->dataTextureSkin : Pelican::DataTextureSkin::Default();
    ASSERT_GT(skins.flagIcons.size(), 3u);
    // Decks that hold the equipped flag too, so that its removal shows.
    Pelican::VintorSoccer::D_Flag decks;
    for (auto* list : {&decks.arrFlagVarden, &decks.arrFlagMirso, &decks.arrFlagEuroClubs})
        *list = {skins.flagIcons[1], skins.flagIcons[2], skins.flagIcons[3], skins.flagIcons[4]};
    popup->dataFlag = &decks;
    Pelican::PlayerDataManager::Instance()->SetIdEquipSkin(Pelican::TypeEquipment::Flag, 3);
    for (int i = 0; i < 6; ++i) {
        popup->Show(true, false);
        ASSERT_NE(popup->currentFlag, nullptr);
        EXPECT_EQ(popup->currentFlag->name, skins.flagIcons[3]->name);
        for (const auto& item : popup->arrItem)
            if (item && item->gameObject()->activeSelf() && item->currentFlag) {
                EXPECT_NE(item->currentFlag->name, skins.flagIcons[3]->name);
            }
        popup->Show(false, false);
    }
    Pelican::PlayerDataManager::Instance()->SetIdEquipSkin(Pelican::TypeEquipment::Flag, 0);
    popup->Show(true, false);
    ASSERT_NE(popup->currentFlag, nullptr);
    for (const auto& item : popup->arrItem)
        if (item && item->currentFlag) {
            EXPECT_NE(item->currentFlag->name, popup->currentFlag->name);
        }
}

TEST_F(SoccerRulesTest, AContinueFlagWithNoCampaignLevelsClearsItselfAndShowsTheMenu) {
    E().prefs().SetInt(SimpleLevelMenuManager::kContinueCampaignKey, 1);
    testsupport::LogCapture log;
    SimpleLevelMenuManager* hub = OpenSoccer();
    ASSERT_NE(hub, nullptr);
    // Same hub, no levels: what a scene without level scenes would do on its first frame.
    hub->campaignLevelScenes.clear();
    E().prefs().SetInt(SimpleLevelMenuManager::kContinueCampaignKey, 1);
    hub->Start();
    RunFrames(2);
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Campaign", 1), 0);
    EXPECT_TRUE(log.Contains("has no level scenes"));
    EXPECT_TRUE(hub->uiMainMenu->activeSelf());
    EXPECT_FALSE(hub->campaignButton->interactable());
    // A camera type the rig lacks is logged.
    hub->MainCamera()->dictCam.erase(CameraControllerNew::TypeCamera::PVP);
    hub->MainCamera()->ChangeCamera(CameraControllerNew::TypeCamera::PVP);
    EXPECT_TRUE(log.Contains("no virtual camera of type 2"));
}

}  // namespace

namespace {

TEST_F(SoccerRulesTest, TheCampaignMenuButtonQuitsTheLevelToTheSoccerMenuWithAQuitEvent) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiSingleInGame/BtnHome"));
    RunSeconds(1.0);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    EXPECT_EQ(hub->gameMode, SimpleLevelMenuManager::kModeDeciding);
    EXPECT_EQ(hub->CurrentGameState(), SimpleLevelMenuManager::SimpleGameState::MainMenu);
    EXPECT_EQ(SingleLobbyManager::Instance(), nullptr);
    EXPECT_EQ(E().scenes().GetSceneAt(E().scenes().sceneCount() - 1)->name(), "Minigame_LVL_SOCCER_WC");
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/MainMenu/BtnCampaign"));
    EXPECT_TRUE(Events("corvid_level_lose", "quit"));
}

}  // namespace

namespace {

TEST_F(SoccerRulesTest, ALossShowsItsScreenASecondLaterEvenPausedAndKeepGoingResumesTheSameLevel) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = Play(driver);
    ASSERT_NE(level, nullptr);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    E().time().timeScale = 0.0f;
    hub->EndLevel(LevelResult::Lose);
    RunSeconds(0.9);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/Screens/UILoseNormal/BtnKeepGoing"));
    RunSeconds(0.2);
    EXPECT_TRUE(driver.IsVisible("SoccerCanvas/Screens/UILoseNormal/BtnKeepGoing"));
    EXPECT_TRUE(Events("corvid_level_lose", "stuck_level"));
    // A second end of the same level is ignored by the state.
    hub->EndLevel(LevelResult::Win);
    EXPECT_FALSE(driver.IsVisible("SoccerCanvas/Screens/UIGameWin/BtnHome"));
    E().time().timeScale = 1.0f;
    RunSeconds(1.5);
    driver.Click("SoccerCanvas/Screens/UILoseNormal/BtnKeepGoing");
    RunSeconds(3.0);
    ASSERT_NE(SimpleLevelMenuManager::Instance(), nullptr);
    EXPECT_EQ(SimpleLevelMenuManager::Instance()->gameMode, SimpleLevelMenuManager::kModeCampaign);
    EXPECT_EQ(E().scenes().GetSceneAt(E().scenes().sceneCount() - 1)->name(), "Soccer_Campaign_01");
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Campaign", 1), 0);
}

}  // namespace

namespace {

using Pelican::VintorSoccer::GameSound;
using Pelican::VintorSoccer::SoundController;

// The stadium loop fades in over a second whatever the time scale and fades out on game time before it
// stops; effects follow the sound setting taken at the first frame on all three effect sources.
TEST_F(SoccerRulesTest, TheStadiumLoopFadesInAndOutAndTheEffectSourcesFollowTheSoundSetting) {
    Pelican::PlayerDataManager::Instance()->SetSoundSetting(false);
    ASSERT_NE(OpenSoccer(), nullptr);
    SoundController* sound = SoundController::Instance();
    ASSERT_NE(sound, nullptr);
    for (engine::AudioSource* s :
         {sound->fxSound.get(), sound->fxSound2.get(), sound->fxSoundFootStep.get()}) {
        EXPECT_TRUE(s->mute);
        EXPECT_EQ(s->volume, 0.0f);
    }
    engine::AudioSource* music = sound->bgMusic.get();
    E().time().timeScale = 0.0f;
    sound->PlayFxSound(GameSound::STD_LOOP);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->clip->name, "soccer_std_loop");
    RunSeconds(0.5);
    EXPECT_NEAR(music->volume, 0.75f, 0.05f);  // the tweens' default out-quad ease, half-way
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    E().time().timeScale = 1.0f;
    sound->StopSound(GameSound::STD_LOOP);
    RunSeconds(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->volume, 0.25f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FALSE(music->isPlaying());
    // A value outside the soccer's sounds is refused with its line.
    testsupport::LogCapture log;
    sound->PlayFxSound(static_cast<GameSound>(21));
    EXPECT_TRUE(log.Contains("21 is not a soccer sound"));
}

}  // namespace
