/*
 * Checks camera projection against hand-computed points, the choice of main camera across scenes,
 * and sprite lookup by name. The fixture loads an empty scene and adds one tagged camera.
 * Projection tests convert points between screen, viewport and world space and back again, while
 * the lookup tests change tags, depth and activity and query the engine after each change.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
        SceneObject* o = E().CreateObject("Main Camera");
        o->setTag("MainCamera");
        cam = o->AddComponent<Camera>();
    }
    Camera* cam = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, OrthographicMapsScreenToWorldAndBack) {
    cam->transform()->setPosition({2, 3, -10});
    // Portrait 1080x1920, size 5: the view is 10 units high and 5.625 wide.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {2, 3, 0});
    // The z of a screen point is its distance from the camera, so 10 from z = -10 lands on the
    // plane z = 0. Half the width is 5 * 1080 / 1920 = 2.8125.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 2.8125f, -2, 0});
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {2 + 2.8125f, 8, 0});
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{4.1f, -1.5f, 3}, Vector3{-2, 7, 20}})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
    Ray r = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(r.direction, {0, 0, 1});
    // The ray starts on the near plane, 0.3 in front of the camera, not at the camera itself.
    ExpectNear(r.origin, {2, 3, -10 + 0.3f});
}

TEST_F(CameraTest, PerspectiveFollowsRotationAndRoundTrips) {
    cam->orthographic = false;
    cam->fieldOfView = 90.0f;
    // A square screen makes the half width equal to the half height, which keeps the numbers below
    // simple.
    E().screen().SetSize(1000, 1000);
    cam->transform()->setPosition({0, 0, -10});
    // 90 degrees: at distance d the half height is d.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {10, 10, 0});
    // At depth 10 the view is 20 units wide and high, so x = 5 maps to 0.5 + 5 / 20 = 0.75 and y =
    // -5 to 0.25.
    ExpectNear(cam->WorldToViewportPoint({5, -5, 0}), {0.75f, 0.25f, 10});
    // Turned to look along +x, the viewport centre lies on +x.
    cam->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 4}), {4, 0, -10});
    for (Vector3 w : {Vector3{3, 1, -9}, Vector3{20, -4, -12}})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
    // Pixel 1000 is the right edge, 45 degrees off the centre line, so forward and right count
    // equally in the direction.
    Ray r = cam->ScreenPointToRay({1000, 500, 0});
    // Camera right is world -z after the turn.
    ExpectNear(r.direction, Vector3{1, 0, -1}.normalized());
}

TEST_F(CameraTest, ViewportRectAndLookups) {
    cam->rect = Rect(0.5f, 0, 0.5f, 0.5f);
    EXPECT_EQ(cam->pixelWidth(), 540);
    EXPECT_EQ(cam->pixelHeight(), 960);
    // The rect is the lower right quarter and starts at pixel x = 540, so (810 - 540) / 540 = 0.5
    // and 480 / 960 = 0.5.
    ExpectNear(cam->ScreenToViewportPoint({810, 480, 0}), {0.5f, 0.5f, 0});
    ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {1080, 960, 0});

    SceneObject* other = E().CreateObject("Other");
    Camera* back = other->AddComponent<Camera>();
    back->depth = -1;
    EXPECT_EQ(Camera::main(E()), cam);
    // Lower depth comes first, even though this camera was added later.
    EXPECT_EQ(Camera::allCameras(E()), (std::vector<Camera*>{back, cam}));
    cam->setEnabled(false);
    // The second camera is still enabled but carries no MainCamera tag, so it does not step in.
    EXPECT_EQ(Camera::main(E()), nullptr);
}

// A minigame's scene loaded over the master scene has its own main camera: that one is the main camera
// while it is shown, whatever was loaded first; when it goes, the master's is the main camera again.
TEST_F(CameraTest, TheMainCameraIsTheShownScenesOwn) {
    E().sceneBuilders().Register("Minigame", [](Scene& s) {
        SceneObject* o = s.CreateObject("Main Camera");
        o->setTag("MainCamera");
        o->AddComponent<Camera>();
    });
    Scene* minigame = E().scenes().LoadSceneImmediate("Minigame", LoadSceneMode::Additive);
    ASSERT_NE(minigame, nullptr);
    Camera* own = minigame->GetRootGameObjects().front()->GetComponent<Camera>();
    EXPECT_EQ(Camera::main(E()), own);
    EXPECT_EQ(Camera::allCameras(E()), (std::vector<Camera*>{cam, own}))
        << "equal depths draw in scene order";

    own->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(E()), cam) << "an inactive camera is no main camera";
    own->gameObject()->SetActive(true);
    own->gameObject()->setTag("Untagged");
    EXPECT_EQ(Camera::main(E()), cam) << "only a camera tagged MainCamera is";
    own->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(E()), own);

    E().scenes().UnloadSceneAsync(minigame);
    // The unload is asynchronous; frames have to run before the scene's camera is gone from the
    // lookups.
    RunFrames(2);
    EXPECT_EQ(Camera::main(E()), cam);
    EXPECT_EQ(Camera::allCameras(E()), (std::vector<Camera*>{cam}));
}

TEST_F(CameraTest, SpriteLibraryBuildsPlaceholdersOnce) {
    auto& lib = SpriteLibrary::Of(E());
    SpriteRef a = lib.Get("coin");
    ASSERT_TRUE(a);
    // The static lookup returns the same sprite as the first Get, so the placeholder was kept and
    // not built again.
    EXPECT_EQ(a, SpriteLibrary::Load("coin"));
    EXPECT_EQ(lib.Get(""), nullptr);
    lib.Register(Sprite("wide", {400, 100}, 200));
    // Size in world units is pixels over the third argument: 400 / 200 = 2 and 100 / 200 = 0.5.
    EXPECT_EQ(lib.Get("wide")->worldSize(), Vector2(2, 0.5f));
}

}  // namespace
