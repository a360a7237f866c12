#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class StopListener : public Component {
public:
    int stopped = 0;
    void OnParticleSystemStopped() override { ++stopped; }
};

class ParticleTrailTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
    }
    ParticleSystem* MakeSystem(bool looping) {
        SceneObject* o = E().CreateObject("fx");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->looping = looping;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        ps->emission.rateOverTime = 20.0f;
        ps->stopAction = ParticleSystemStopAction::Callback;
        listener = o->AddComponent<StopListener>();
        return ps;
    }
    StopListener* listener = nullptr;
};

TEST_F(ParticleTrailTest, StopCallbackWaitsForLastParticle) {
    ParticleSystem* ps = MakeSystem(true);
    RunFrames(1);  // plays on its own
    ASSERT_TRUE(ps->isPlaying());
    RunSeconds(2.0);  // loops on
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 5);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    RunSeconds(0.3);
    EXPECT_EQ(listener->stopped, 0);
    RunSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stopped, 1);
    RunSeconds(1.0);
    EXPECT_EQ(listener->stopped, 1);
}

TEST_F(ParticleTrailTest, NonLoopingRunEndsAndBurstsFire) {
    ParticleSystem* ps = MakeSystem(false);
    ps->playOnAwake = false;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 7});
    ps->emission.bursts.push_back({0.5f, 3});
    RunFrames(2);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 7);
    RunSeconds(0.55);
    EXPECT_EQ(ps->particleCount(), 3);  // the first burst died, the second lives
    RunSeconds(1.0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stopped, 1);

    // Stop with clear ends at once.
    ps->Play();
    RunFrames(1);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(listener->stopped, 2);
}

TEST_F(ParticleTrailTest, TrailKeepsOnlyRecentPoints) {
    SceneObject* o = E().CreateObject("runner");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // Move 3 units per second to the right for one second.
    for (int i = 0; i < 60; ++i) {
        o->transform()->Translate({3.0f / 60.0f, 0, 0});
        RunFrames(1);
    }
    // About half a second of path (1.5 units, less up to one vertex gap) is left behind the object.
    EXPECT_NEAR(trail->Length(), 1.45f, 0.12f);
    int moving = trail->positionCount();
    // Points are 0.1 apart, not one per frame (0.05).
    EXPECT_LE(moving, 17);
    RunSeconds(0.6);  // standing still: the trail shrinks to the object
    EXPECT_LE(trail->positionCount(), 1);
    trail->emitting = false;
    o->transform()->Translate({1, 0, 0});
    RunSeconds(0.6);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
