/*
 * Checks asynchronous creation of an object from a template: when it appears, where it is placed,
 * and which cases end without an object. The fixture registers one template whose builder counts
 * its runs, so a test can tell a load that failed before building from one that built something.
 * Loads are started first, then frames are run, and the state of the load is read afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLoad.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TemplateLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Scene");
        E().templates().Register("Level/One", [this](Engine& e, Transform* parent) {
            ++made_;
            return e.CreateObject("One", parent);
        });
    }
    // Counts runs of the template's builder; 0 proves that nothing was built, not merely that no
    // result was handed out.
    int made_ = 0;
};

TEST_F(TemplateLoadTest, TheObjectComesOnALaterFrameUnderItsParent) {
    SceneObject* parent = E().CreateObject("Parent");
    TemplateLoadPtr load = InstantiateAsync(E(), "Level/One", parent->transform());
    int calls = 0;
    load->OnCompleted([&](AsyncOperation& op) {
        ++calls;
        EXPECT_TRUE(op.succeeded());
    });
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(made_, 0);
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(calls, 1);
    ASSERT_NE(load->Result(), nullptr);
    EXPECT_EQ(load->Result()->transform()->parent(), parent->transform());

    // Release destroys what was made.
    load->ReleaseInstance();
    RunFrames(1);
    EXPECT_EQ(E().Find("Parent/One"), nullptr);
}

TEST_F(TemplateLoadTest, AFailingPathAMissingTemplateAndAGoneParentFailAndAReleasedLoadMakesNothing) {
    E().templates().SetFailing("Level/One", true);
    TemplateLoadPtr failing = InstantiateAsync(E(), "Level/One", nullptr);
    TemplateLoadPtr missing = InstantiateAsync(E(), "Level/None", nullptr);
    RunFrames(1);
    EXPECT_TRUE(failing->isDone());
    EXPECT_FALSE(failing->succeeded());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_EQ(made_, 0);

    // With the forced failure lifted, "Level/One" can be built again, so the next two loads can
    // come to nothing only through their own cause.
    E().templates().SetFailing("Level/One", false);
    SceneObject* parent = E().CreateObject("Parent");
    TemplateLoadPtr orphan = InstantiateAsync(E(), "Level/One", parent->transform());
    // The parent goes after the load was started but before a frame has run, so the load meets a
    // parent that was valid when it was asked for.
    E().Destroy(parent);
    TemplateLoadPtr released = InstantiateAsync(E(), "Level/One", nullptr);
    released->ReleaseInstance();
    RunFrames(2);
    EXPECT_FALSE(orphan->succeeded());
    // A released load is not reported as failed: it is still not done after two frames. Code that
    // waits for isDone() must therefore not wait on a load it has released.
    EXPECT_FALSE(released->isDone());
    EXPECT_EQ(made_, 0);
}

}  // namespace
