/*
 * Checks how scenes are loaded, unloaded and replaced over frames, and how templates build object
 * trees. The fixture registers builders by scene name; a load runs the matching builder, and the
 * caller follows progress through the returned operation while RunFrames moves time on. Marker
 * components write to a shared list as they wake, which lets a test see both the order of waking
 * and what already existed by then.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Object names in the order their markers woke. The list outlives a single test, so SetUp clears
// it.
std::vector<std::string> g_awake;

class Marker : public Component {
public:
    std::string label;
    Ref<Marker> peer;
    // The "Game" builder adds First's marker before it creates Second. If waking were not held
    // back until the builder had finished, First would look for Second and find nothing.
    bool peerSeenInAwake = false;
    void Awake() override {
        g_awake.push_back(gameObject()->name());
        // Within a scene, every object exists before any component wakes.
        SceneObject* other = engine().Find("Second");
        peerSeenInAwake = other != nullptr;
    }
};

class SceneManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_awake.clear();
        auto& reg = E().sceneBuilders();
        reg.Register("Master", [](Scene& s) { s.CreateObject("MasterRoot"); });
        reg.Register("Game", [](Scene& s) {
            s.CreateObject("First")->AddComponent<Marker>();
            s.CreateObject("Second")->AddComponent<Marker>();
        });
    }
};

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrame) {
    auto op = E().scenes().LoadSceneAsync("Master");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(E().scenes().sceneCount(), 0);
    bool called = false;
    // The callback writes to a local by reference, so the operation has to complete while this
    // test is still running. It is attached before the frame that completes the load.
    op->OnCompleted([&](AsyncOperation& o) { called = o.succeeded(); });
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(called);
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(E().scenes().GetActiveScene()->name(), "Master");
}

TEST_F(SceneManagerTest, AdditiveSingleUnloadAndPersistent) {
    E().scenes().LoadSceneImmediate("Master");
    SceneObject* kept = E().CreateObject("Kept");
    E().DontDestroyOnLoad(kept);
    Ref<SceneObject> keptRef = kept;
    // With a latency of 3 the load is still open after two frames and completes on the third.
    E().scenes().SetLoadLatencyFrames(3);
    auto add = E().scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    RunFrames(2);
    EXPECT_FALSE(add->isDone());
    RunFrames(1);
    ASSERT_TRUE(add->succeeded());
    EXPECT_EQ(E().scenes().sceneCount(), 2);
    // An additive load leaves the active scene as it was; the new scene just joins the list.
    EXPECT_EQ(E().scenes().GetActiveScene()->name(), "Master");
    EXPECT_EQ(g_awake, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(E().FindObjectOfType<Marker>()->peerSeenInAwake);

    Ref<Marker> marker = E().FindObjectOfType<Marker>();
    auto unload = E().scenes().UnloadSceneAsync("Game");
    RunFrames(3);
    EXPECT_TRUE(unload->succeeded());
    // A Ref turns false once its object is destroyed, so it can be tested here where a raw pointer
    // could not.
    EXPECT_FALSE(marker);
    EXPECT_EQ(E().scenes().sceneCount(), 1);

    E().scenes().SetLoadLatencyFrames(1);
    E().scenes().LoadSceneAsync("Game", LoadSceneMode::Single);
    RunFrames(1);
    // A single load replaces Master, so the count stays at 1. Kept was made while Master was
    // active, yet it survives because it was marked with DontDestroyOnLoad.
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(E().scenes().GetSceneAt(0)->name(), "Game");
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(E().Find("Kept"), kept);
}

TEST_F(SceneManagerTest, FailedAndUnknownLoadsReportFailure) {
    E().scenes().SetFailingScene("Game", true);
    auto failed = E().scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    auto unknown = E().scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    RunFrames(3);
    EXPECT_TRUE(failed->isDone());
    // A failed load still becomes done, so callers must ask succeeded() as well as isDone(). The
    // same holds for a name that has no builder.
    EXPECT_FALSE(failed->succeeded());
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->succeeded());
    EXPECT_EQ(E().scenes().sceneCount(), 0);
    EXPECT_TRUE(log_.Contains("Nowhere"));
}

TEST_F(SceneManagerTest, TemplatesBuildTreesUnderAParent) {
    E().scenes().LoadSceneImmediate("Master");
    // A template builder gets the parent from Instantiate and has to pass it on to CreateObject,
    // or the new object would not be placed under it.
    E().templates().Register("Pool/Coin", [](Engine& e, Transform* parent) {
        SceneObject* o = e.CreateObject("Coin", parent);
        o->CreateChild("Shine");
        o->AddComponent<Marker>();
        return o;
    });
    E().templates().Register("Pool/Fx/Spark",
                             [](Engine& e, Transform* parent) { return e.CreateObject("Spark", parent); });
    SceneObject* root = E().CreateObject("Root");
    SceneObject* coin = E().Instantiate("Pool/Coin", root->transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->parent(), root->transform());
    EXPECT_NE(coin->transform()->Find("Shine"), nullptr);
    // Nested folders count too: "Pool/Coin" and "Pool/Fx/Spark" make 2.
    EXPECT_EQ(E().templates().PathsInFolder("Pool").size(), 2u);
    EXPECT_EQ(E().Instantiate("Pool/Missing"), nullptr);
}

}  // namespace
