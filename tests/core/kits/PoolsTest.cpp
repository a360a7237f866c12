/*
 * Exercises three pools that are reached through static calls: plain objects by template name,
 * particle effects in a ring, and game units by type, plus the scene controller that preloads and
 * releases the last two. The fixture registers small templates under the names the pools look up.
 * As the pools are not members of a test, TearDown has to empty them before the next one runs.
 */
#include <gtest/gtest.h>

#include "core/kits/ParticlePool.h"
#include "core/kits/PoolControler.h"
#include "core/kits/SimplePool.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGame::ValdekJO::GameUnit;
using MiniGame::ValdekJO::PoolType;
namespace Units = MiniGame::ValdekJO;

class PoolsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().templates().Register("Ball", [](engine::Engine& e, engine::Transform* parent) {
            return e.CreateObject("Ball", parent);
        });
        E().templates().Register("Fx/Hit", [](engine::Engine& e, engine::Transform* parent) {
            engine::SceneObject* o = e.CreateObject("Hit", parent);
            // Looping keeps an instance playing once started, which the ring test needs to find
            // its instances busy. Without play on awake, a preloaded instance is idle until Play
            // picks it.
            auto* ps = o->AddComponent<engine::ParticleSystem>();
            ps->looping = true;
            ps->playOnAwake = false;
            return o;
        });
        E().templates().Register("Pool/Coin", [](engine::Engine& e, engine::Transform* parent) {
            engine::SceneObject* o = e.CreateObject("Coin", parent);
            o->AddComponent<GameUnit>()->poolType = PoolType::Coin;
            return o;
        });
        E().templates().Register("Pool/Apple", [](engine::Engine& e, engine::Transform* parent) {
            engine::SceneObject* o = e.CreateObject("Apple", parent);
            o->AddComponent<GameUnit>()->poolType = PoolType::Apple;
            return o;
        });
        LoadScene("Game", [](engine::Scene&) {});
    }
    // The pools are emptied while the engine that holds their objects still runs, so the base
    // TearDown comes last. A test may not have used all three.
    void TearDown() override {
        SimplePool::ClearPool();
        Units::SimplePool::CollectAll();
        ParticlePool::Release(ParticleType::Hit);
        EngineTest::TearDown();
    }
};

TEST_F(PoolsTest, SimplePoolReusesAndNeverHandsOutDestroyedObjects) {
    engine::SceneObject* first = SimplePool::Spawn("Ball", {1, 2, 0}, engine::Quaternion::identity());
    SimplePool::Despawn(first);
    SimplePool::Despawn(first);  // queued once
    EXPECT_EQ(SimplePool::GetStackCount("Ball"), 1);
    EXPECT_EQ(SimplePool::Spawn("Ball"), first);

    // One its user hid before handing it back is queued too.
    engine::SceneObject* hidden = SimplePool::Spawn("Ball");
    // An inactive object is not necessarily a queued one: if the pool took it for such, this ball
    // would be lost to reuse.
    hidden->SetActive(false);
    SimplePool::Despawn(hidden);
    EXPECT_EQ(SimplePool::GetStackCount("Ball"), 1);
    EXPECT_EQ(SimplePool::Spawn("Ball"), hidden);

    SimplePool::Despawn(first);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. The pool
    // has to skip such dead entries and make a new ball.
    engine::Ref<engine::SceneObject> parked(first);
    LoadScene("Other", [](engine::Scene&) {});  // the parked object goes with its scene
    RunFrames(1);
    EXPECT_FALSE(parked);
    engine::SceneObject* fresh = SimplePool::Spawn("Ball");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());

    engine::SceneObject* stranger = E().CreateObject("Stranger");
    engine::Ref<engine::SceneObject> strangerRef(stranger);
    // An object that did not come from the pool is destroyed instead of queued; the frame lets the
    // destruction take effect.
    SimplePool::Despawn(stranger);
    RunFrames(1);
    EXPECT_FALSE(strangerRef);
}

TEST_F(PoolsTest, ParticleRingGrowsWhenTheNextInstanceStillPlays) {
    for (int i = 0; i < 10; ++i) ParticlePool::Play("Fx/Hit", {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_EQ(ParticlePool::GetPool("Fx/Hit")->inactive.size(), 10u);
    // The ten looping effects above still play, so the eleventh call cannot reuse the next one and
    // adds an instance. Despite its name, the inactive list also counts those playing.
    engine::ParticleSystem* grown = ParticlePool::Play("Fx/Hit", {0, 0, 0}, engine::Quaternion::identity());
    EXPECT_EQ(ParticlePool::GetPool("Fx/Hit")->inactive.size(), 11u);
    EXPECT_TRUE(grown->isPlaying());
    EXPECT_NE(E().Find("ParticlePool"), nullptr);
}

TEST_F(PoolsTest, UnitPoolCollectsItsActiveUnitsAndFindsTemplatesByType) {
    GameUnit* coin = Units::SimplePool::Spawn(PoolType::Coin, {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(E().Find("Pool/Coin"), nullptr);  // holder named like the template under "Pool"
    GameUnit* second = Units::SimplePool::Spawn(PoolType::Coin, {0, 0, 0}, engine::Quaternion::identity());
    EXPECT_EQ(Units::SimplePool::GetAllUnitIsActive(PoolType::Coin).size(), 2u);
    EXPECT_TRUE(Units::SimplePool::GetPool(PoolType::Coin)->IsCollect());
    // CollectAll hides the units in use and also drops the pools, so a later Spawn has to build
    // its pool anew.
    Units::SimplePool::CollectAll();
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_FALSE(Units::SimplePool::IsHasPool(PoolType::Coin));
    RunFrames(1);
    // Coin is registered under "Pool/" as well, so the poolType on the template's unit has to
    // decide which one is used.
    GameUnit* again = Units::SimplePool::Spawn(PoolType::Apple, {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->poolType, PoolType::Apple);
}

// The scene's pool controller preloads the listed pools under itself and gives them all back when it goes.
TEST_F(PoolsTest, TheControllerPreloadsItsPoolsAndReleasesThemWhenDisabled) {
    engine::SceneObject* holder = E().CreateObject("Pools");
    // The holder is inactive while the lists are filled, because the controller preloads when it
    // is enabled. On an active holder that would happen with empty lists.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<PoolControler>();
    controller->Pool = {{nullptr, "Pool/Coin", 3, true}};
    controller->Particle = {{nullptr, ParticleType::Hit, "Fx/Hit", 4}};
    holder->SetActive(true);
    const auto* coins = Units::SimplePool::GetPool(PoolType::Coin);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Count(), 3);
    EXPECT_TRUE(coins->IsCollect());
    ASSERT_NE(ParticlePool::GetPool("Fx/Hit"), nullptr);
    EXPECT_EQ(ParticlePool::GetPool("Fx/Hit")->inactive.size(), 4u);
    engine::ParticleSystem* burst =
        ParticlePool::Play(ParticleType::Hit, {1, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(burst, nullptr);  // through the shortcut the controller registered
    EXPECT_TRUE(burst->isPlaying());
    // Takes one of the three preloaded coins, which sit directly under the controller's object.
    GameUnit* coin = Units::SimplePool::Spawn(PoolType::Coin, {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->parent(), holder->transform());

    // Disabling the controller undoes both preloads, even for the coin in use. The particle type
    // loses its shortcut too, so playing by type gives null.
    holder->SetActive(false);
    EXPECT_FALSE(coin->gameObject()->activeSelf());  // collected
    EXPECT_FALSE(Units::SimplePool::IsHasPool(PoolType::Coin));
    EXPECT_EQ(ParticlePool::GetPool("Fx/Hit"), nullptr);
    EXPECT_EQ(ParticlePool::Play(ParticleType::Hit, {0, 0, 0}, engine::Quaternion::identity()), nullptr);
}

}  // namespace
