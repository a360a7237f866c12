/*
 * Clicks objects by name through a perspective camera and counts the mouse callbacks that reach
 * components on two colliders in line. The counts show that the nearer object takes the click and
 * shields the farther one until it is deactivated.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using physics3dtest::Physics3DTest;

namespace {

class MouseLog : public Component {
public:
    int down = 0, upAsButton = 0;
    void OnMouseDown() override { ++down; }
    void OnMouseUpAsButton() override { ++upAsButton; }
};

TEST_F(Physics3DTest, ClickThroughPerspectiveCameraReachesTheNearestCollider) {
    SceneObject* camObj = E().CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographic = false;

    SceneObject* front = E().CreateObject("Front");
    front->AddComponent<SphereCollider>()->setRadius(1.0f);
    auto* frontLog = front->AddComponent<MouseLog>();
    SceneObject* back = E().CreateObject("Back");
    back->transform()->setPosition({0, 0, 5});
    // Seen from z = -10, the sphere's near side is at z = -1 and this box's at z = 4.5, so only
    // distance decides between them.
    back->AddComponent<BoxCollider>()->setSize({4, 4, 1});
    auto* backLog = back->AddComponent<MouseLog>();

    UiDriver ui(E());
    EXPECT_TRUE(ui.Click("Front"));
    EXPECT_EQ(frontLog->down, 1);
    EXPECT_EQ(frontLog->upAsButton, 1);
    EXPECT_EQ(backLog->down, 0);

    front->SetActive(false);
    EXPECT_TRUE(ui.Click("Back"));
    EXPECT_EQ(backLog->upAsButton, 1);
}

}  // namespace
