/*
 * Runs a camera carrying a CameraBrain through engine frames and checks where it ends up when
 * virtual cameras compete, follow a target or are shaken. The fixture puts the Camera and the
 * brain on one tagged object and keeps pointers to both, while each test creates virtual cameras
 * on objects of their own. Positions are read after RunFrames or RunSeconds, because it takes a
 * frame to carry a virtual camera's state over to the real one.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FeedbackPlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraRigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("rig", [](Scene&) {});
        SceneObject* o = E().CreateObject("Main Camera");
        o->setTag("MainCamera");
        cam = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
        // The hand-over test counts its frames against this second: after 31 frames the blend is
        // near its middle, after 71 it is over.
        brain->defaultBlend = 1.0f;
    }
    VirtualCamera* Virtual(const char* name, Vector3 at, int priority) {
        SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(at);
        auto* v = o->AddComponent<VirtualCamera>();
        v->Priority = priority;
        return v;
    }
    Vector3 CamPos() { return cam->transform()->position(); }
    Camera* cam = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, TheHighestLiveVirtualCameraLeadsAndChangesBlend) {
    VirtualCamera* lobby = Virtual("Lobby", {0, 0, -10}, 10);
    VirtualCamera* play = Virtual("Play", {10, 0, -10}, 5);
    lobby->lens.orthographicSize = 4;
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), lobby);
    EXPECT_EQ(CamPos(), Vector3(0, 0, -10));  // the first one cuts
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);
    // Switching the lobby off hands over to the other one with a one-second blend.
    lobby->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    EXPECT_TRUE(brain->IsBlending());
    RunFrames(30);
    // The blend runs from x = 0 to x = 10. The band from 3 to 7 asks for a point near the middle
    // without fixing the shape of the blend.
    EXPECT_GT(CamPos().x, 3.0f);
    EXPECT_LT(CamPos().x, 7.0f);
    RunFrames(40);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CamPos(), Vector3(10, 0, -10));
    // Moving the live virtual camera moves the real one; an equal priority that goes live later wins.
    play->transform()->setPosition({12, 1, -10});
    RunFrames(1);
    EXPECT_EQ(CamPos(), Vector3(12, 1, -10));
    // With no blend time the next switch is a cut, so one frame is enough to reach the new
    // position exactly.
    brain->defaultBlend = 0;
    VirtualCamera* later = Virtual("Later", {-3, 0, -10}, 5);
    RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), later);
    EXPECT_EQ(CamPos(), Vector3(-3, 0, -10));
}

TEST_F(CameraRigTest, FollowAndLookAtTargets) {
    SceneObject* ball = E().CreateObject("Ball");
    VirtualCamera* v = Virtual("Chase", {0, 0, 0}, 10);
    v->Follow = ball;
    v->LookAt = ball;
    v->followOffset = {0, 3, -6};
    ball->transform()->setPosition({5, 0, 0});
    RunFrames(1);
    EXPECT_EQ(CamPos(), Vector3(5, 3, -6));
    Vector3 fwd = cam->transform()->forward();
    // The camera sits at the ball plus the offset, so the way back to the ball is the offset
    // negated, (0, -3, 6). A dot product near 1 of two unit vectors means that they point the same
    // way.
    EXPECT_NEAR(Vector3::Dot(fwd, Vector3(0, -3, 6).normalized()), 1.0f, 1e-4f);
}

TEST_F(CameraRigTest, AShakeFeedbackMovesTheCameraAndLeavesItAtRest) {
    Virtual("Still", {0, 0, -10}, 10);
    SceneObject* fx = E().CreateObject("Feel");
    auto* player = fx->AddComponent<FeedbackPlayer>();
    auto* shake = player->AddFeedback<CameraShakeFeedback>();
    shake->duration = 0.5f;
    shake->amplitude = 0.3f;
    player->Initialization();
    RunFrames(1);
    player->PlayFeedbacks();
    // The largest distance over ten frames is kept, since a single frame of the shake may pass
    // close to the rest position.
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        moved = std::max(moved, (CamPos() - Vector3(0, 0, -10)).magnitude());
    }
    EXPECT_GT(moved, 0.05f);
    // Offsets of 0.3 on two axes at once would measure about 0.42, which still fits under this
    // limit of 0.45.
    EXPECT_LE(moved, 0.3f * 1.5f);
    RunSeconds(0.6);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
    // Looping, it plays until stopped.
    player->loop = true;
    player->PlayFeedbacks();
    // This is more than twice the 0.5 s duration, so only looping can keep the player going.
    RunSeconds(1.2);
    EXPECT_TRUE(player->IsPlaying());
    player->StopFeedbacks();
    RunFrames(1);
    EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
}

}  // namespace
