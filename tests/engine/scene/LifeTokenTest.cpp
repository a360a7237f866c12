#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "engine/scene/LifeToken.h"
#include "engine/scene/Object.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

bool AllAlive(const std::vector<LifeToken>& tokens) {
    for (const LifeToken& t : tokens)
        if (!t.alive()) return false;
    return true;
}

// A freed slot serves the next life under a newer generation: the old token reads as dead and ending or
// releasing it again touches neither the new life nor the free list.
TEST(LifeTokenTest, AStaleTokenNeverSeesNorEndsTheLifeThatReusesItsSlot) {
    EXPECT_FALSE(LifeToken().alive());

    const LifeToken first = LifeToken::Begin();
    EXPECT_TRUE(first.alive());
    first.End();
    EXPECT_FALSE(first.alive());
    first.Release();

    const LifeToken second = LifeToken::Begin();  // the freed slot, handed out again
    EXPECT_TRUE(second.alive());
    EXPECT_NE(first, second);
    first.End();
    first.Release();
    EXPECT_TRUE(second.alive()) << "a stale token ended the slot's new life";

    // Released twice: the slot is free once, so the next two lives are apart.
    second.Release();
    second.Release();
    const LifeToken third = LifeToken::Begin();
    const LifeToken fourth = LifeToken::Begin();
    EXPECT_NE(third, fourth);
    third.Release();
    EXPECT_TRUE(fourth.alive());
    fourth.Release();
}

// Threads begin lives at once (past the end of the table's first chunks) without sharing a slot, and a
// slot released on another thread serves that thread's next life.
TEST(LifeTokenTest, ThreadsBeginLivesAtOnceAndASlotMayBeReleasedOnAnotherThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 10000;
    std::vector<std::vector<LifeToken>> made(kThreads);
    std::vector<std::thread> threads;
    std::latch start(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made, &start, t] {
            made[t].reserve(kEach);
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) made[t].push_back(LifeToken::Begin());
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) ASSERT_TRUE(AllAlive(made[t])) << "thread " << t;

    for (const LifeToken& token : made[0]) token.Release();  // made on a worker, freed here
    EXPECT_FALSE(made[0][0].alive());
    for (int t = 1; t < kThreads; ++t)
        EXPECT_TRUE(AllAlive(made[t])) << "a slot was shared with thread " << t;

    std::vector<LifeToken> again;
    for (int i = 0; i < kEach; ++i) again.push_back(LifeToken::Begin());
    EXPECT_TRUE(AllAlive(again));
    for (int t = 1; t < kThreads; ++t) EXPECT_TRUE(AllAlive(made[t]));
    for (int t = 1; t < kThreads; ++t)
        for (const LifeToken& token : made[t]) token.Release();
    EXPECT_TRUE(AllAlive(again));
    for (const LifeToken& token : again) token.Release();
}

class LifeTokenEngineTest : public testsupport::EngineTest {};

// A handle to a destroyed object reads as absent, also once a new object lives in its freed life slot.
TEST_F(LifeTokenEngineTest, AHandleToADestroyedObjectStaysAbsentWhenItsPlaceIsReused) {
    LoadScene("Level", [](Scene&) {});
    SceneObject* first = E().CreateObject("First");
    Ref<SceneObject> old = first;
    EXPECT_TRUE(old);
    E().DestroyImmediate(first);
    EXPECT_FALSE(old);

    SceneObject* second = E().CreateObject("Second");
    Ref<SceneObject> fresh = second;
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.get(), second);
    EXPECT_NE(old.token(), fresh.token());
}

}  // namespace
