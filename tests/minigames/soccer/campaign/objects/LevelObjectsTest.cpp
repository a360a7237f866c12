/*
 * Runs the campaign's level props inside a real level: a switch with its door, exploding barrels,
 * a portal pair, a spawner and a breaking sound. Each test starts play through the fixture, hangs
 * bare objects under the level, wires the component fields by hand and then calls the collision or
 * trigger entry points itself instead of waiting for physics to produce a contact. Results are
 * read back from transforms, flags, callbacks that count or collect, and the shared effects
 * source. The simulated time between calls matters, since several props ignore input for a while.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSource.h"
#include "engine/destruct/DestructibleSprite.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/objects/CampaignSwitch.h"
#include "minigames/soccer/campaign/objects/EventHandlers.h"
#include "minigames/soccer/campaign/objects/ExplosionBarrelController.h"
#include "minigames/soccer/campaign/objects/LevelProps.h"
#include "minigames/soccer/campaign/objects/Teleports.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "tests/minigames/soccer/SoccerSceneFixture.h"

namespace {

using namespace Pelican::VintorSoccer;

class LevelObjectsTest : public soccertest::SoccerSceneTest {
protected:
    SingleLobbyManager* Play() { return PlayCampaign(); }
    // The position is set after parenting, while the switch test reads localPosition, so the two
    // agree only as long as the level object has no offset, rotation or scale.
    engine::SceneObject* Far(SingleLobbyManager* level, const char* name, engine::Vector3 at) {
        engine::SceneObject* o = level->gameObject()->CreateChild(name);
        o->transform()->setPosition(at);
        return o;
    }
};

// A switch toggles its door once per completed door move; hits while the door moves change nothing.
TEST_F(LevelObjectsTest, ASwitchIgnoresHitsWhileItsDoorMovesAndTheNextHitMovesItBack) {
    SingleLobbyManager* level = Play();
    ASSERT_NE(level, nullptr);
    auto* door = Far(level, "Door", {100, 100, 0})->AddComponent<CampaignDoor>();
    // The two door positions lie 4 units apart on y, and a full move takes one second, so the
    // expected heights follow from the elapsed time.
    door->lockPos = {100, 100, 0};
    door->unlockPos = {100, 104, 0};
    engine::SceneObject* pad = Far(level, "Switch", {100, 90, 0});
    auto* hits = pad->AddComponent<EventCollideHandler>();
    auto* button = pad->AddComponent<CampaignButton>();
    button->eventCollideHandler = hits;
    button->door = door;
    button->onPos = {100, 90, 0};
    button->offPos = {100, 89.8f, 0};
    RunFrames(1);
    engine::Collision2D hit;
    hits->OnEnterCollision.Invoke(hit);
    RunSeconds(0.5);
    // Half a second gives 100 + 4 * 0.5 = 102. At 4 units per second the tolerance of 0.1 allows
    // for 0.025 s of frame timing.
    EXPECT_NEAR(door->transform()->localPosition().y, 102.0f, 0.1f);  // linear, half-way
    EXPECT_NEAR(pad->transform()->localPosition().y, 89.8f, 1e-3);    // the switch took 0.25 s
    hits->OnEnterCollision.Invoke(hit);                               // the door still moves: ignored
    // In total 1.1 s have passed since the first hit, just over one full move. Had the second hit
    // restarted or reversed the move, the door would not be at 104 now.
    RunSeconds(0.6);
    EXPECT_NEAR(door->transform()->localPosition().y, 104.0f, 1e-3);
    // The flag is false with the door at unlockPos and true again once it is back at lockPos. The
    // next hit counts only because isTransiting has been cleared.
    EXPECT_FALSE(button->isLock);
    EXPECT_FALSE(button->isTransiting);
    hits->OnEnterCollision.Invoke(hit);
    RunSeconds(1.1);
    EXPECT_NEAR(door->transform()->localPosition().y, 100.0f, 1e-3);
    EXPECT_TRUE(button->isLock);
}

// A barrel blows at a contact of 3 or faster (or from a triggering layer), and a row of barrels blows once
// each, every barrel passing the blast on only to those that have not gone yet.
TEST_F(LevelObjectsTest, ABarrelBlowsFromThreeAndAChainBlowsEachBarrelOnce) {
    SingleLobbyManager* level = Play();
    ASSERT_NE(level, nullptr);
    int blasts = 0;
    std::vector<ExplosionBarrelController*> row;
    for (int i = 0; i < 3; ++i) {
        // Centres are 1 apart and two radii make 0.6, so the barrels do not touch and the chain
        // has to come from the blast, not from contact.
        engine::SceneObject* o = Far(level, "Barrel", {100.0f + static_cast<float>(i), 100, 0});
        o->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
        auto* barrel = o->AddComponent<ExplosionBarrelController>();
        // With both masks empty, the test shows that passing the blast from barrel to barrel does
        // not depend on them.
        barrel->whatIsDamageable = 0;
        barrel->whatIsAddForce = 0;
        // The callback holds a reference to the local counter, so it must not be called after the
        // test body ends.
        barrel->explosionObject = [&blasts](engine::Vector3) { ++blasts; };
        row.push_back(barrel);
    }
    RunFrames(2);
    engine::SceneObject* rock = Far(level, "Rock", {90, 90, 0});
    engine::Collision2D slow;
    slow.gameObject = rock;
    slow.relativeVelocity = {2.9f, 0};
    row[0]->OnCollisionEnter2D(slow);
    EXPECT_EQ(blasts, 0);
    EXPECT_FALSE(row[0]->isExploded);
    engine::Collision2D hard = slow;
    // The slow hit ran along x and this one runs along y, so it is the length of the velocity that
    // counts. Exactly 3.0 is enough, while 2.9 was not.
    hard.relativeVelocity = {0, 3.0f};
    row[0]->OnCollisionEnter2D(hard);
    // Only the first barrel was hit, and no frame has run since, so the whole chain happens inside
    // that one call. A broken chain would give 1 or 2, and a barrel set off again by its neighbour
    // would give more than 3.
    EXPECT_EQ(blasts, 3);
    for (auto* b : row) EXPECT_TRUE(b->isExploded);
}

// Through portal A an object comes out at B, and B does not send it back within its 0.1 s.
TEST_F(LevelObjectsTest, APortalPairSendsAnObjectAcrossAndTheExitWaitsBeforeSendingItBack) {
    SingleLobbyManager* level = Play();
    ASSERT_NE(level, nullptr);
    engine::SceneObject* a = Far(level, "PortalA", {100, 100, 0});
    engine::SceneObject* b = Far(level, "PortalB", {110, 100, 0});
    auto* pa = a->AddComponent<PortalController>();
    auto* pb = b->AddComponent<PortalController>();
    // Each portal targets the other, so without the wait at the exit an arriving object could be
    // sent back at once.
    pa->teleportLocation = b;
    pb->teleportLocation = a;
    engine::SceneObject* ball = Far(level, "Thing", {99, 100, 0});
    auto* shape = ball->AddComponent<engine::CircleCollider2D>();
    RunFrames(2);
    pa->OnTriggerEnter2D(shape);
    EXPECT_NEAR(ball->transform()->position().x, 110.0f, 1e-3);
    RunSeconds(0.05);
    // At 0.05 s the exit is still waiting and drops this trigger. After another 0.1 s, 0.15 s in
    // all, the same call sends the object back to x = 100.
    pb->OnTriggerEnter2D(shape);
    EXPECT_NEAR(ball->transform()->position().x, 110.0f, 1e-3);
    RunSeconds(0.1);
    pb->OnTriggerEnter2D(shape);
    EXPECT_NEAR(ball->transform()->position().x, 100.0f, 1e-3);
}

// With two spawn points the match's footballer always starts at the first.
TEST_F(LevelObjectsTest, TwoSpawnPointsAlwaysGiveTheFirst) {
    SingleLobbyManager* level = Play();
    ASSERT_NE(level, nullptr);
    auto* spawner = Far(level, "Spawner", {0, 0, 0})->AddComponent<MultiPositionsSpawner>();
    spawner->spawnPosPlayer = {{-3, 0, 0}, {3, 0, 0}};
    std::set<float> xs;
    // The callback only collects the x it is given and returns null, so SpawnPlayer also has to
    // get by without a footballer.
    spawner->player = [&xs](engine::Vector3 at) {
        xs.insert(at.x);
        return nullptr;
    };
    // An even random pick between the two points would give the first one 40 times running with a
    // chance of 1 in 2^40, so a single value in the set rules it out.
    for (int i = 0; i < 40; ++i) spawner->SpawnPlayer();
    EXPECT_EQ(xs, (std::set<float>{-3.0f}));
}

// The breaking sound listens to the destructible sprite's handler, which hears the broken pieces too; a
// contact slower than 0.2 is silent.
TEST_F(LevelObjectsTest, ABreakingSoundHearsTheDestructibleHandlerOfItsObject) {
    SingleLobbyManager* level = Play();
    ASSERT_NE(level, nullptr);
    // The effects source is shared by the whole game. The wait lets sounds from the level's start
    // run out, otherwise isPlaying would say nothing about the block.
    RunSeconds(2.0);
    engine::AudioSource* fx = SoundController::Instance()->fxSound.get();
    ASSERT_FALSE(fx->isPlaying());
    engine::SceneObject* block = Far(level, "Rock", {100, 100, 0});
    auto* sound = block->AddComponent<RockColliderSoundControoler>();
    // Only the sound component was added and no frame has run, yet the handler is already there,
    // so the component obtains it while it is being added.
    ASSERT_NE(sound->cachedCollisionHandler.get(), nullptr);
    EXPECT_EQ(sound->cachedCollisionHandler.get(),
              block->GetComponent<engine::DestructibleCollisionHandler>());
    engine::Collision2D soft;
    soft.gameObject = Far(level, "Piece", {100, 99, 0});
    // The speeds 0.1 and 0.3 lie on either side of the 0.2 limit; the limit itself is not tried.
    soft.relativeVelocity = {0.1f, 0};
    sound->cachedCollisionHandler->OnCollision.Invoke(soft, block);
    EXPECT_FALSE(fx->isPlaying());
    engine::Collision2D hard = soft;
    hard.relativeVelocity = {0.3f, 0};
    sound->cachedCollisionHandler->OnCollision.Invoke(hard, block);
    EXPECT_TRUE(fx->isPlaying());
    // Switched off, it no longer listens.
    RunSeconds(2.0);
    // The hard hit's sound had two seconds to end, so a silent source after the same hit shows
    // that the component did not react.
    sound->setEnabled(false);
    sound->cachedCollisionHandler->OnCollision.Invoke(hard, block);
    EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
