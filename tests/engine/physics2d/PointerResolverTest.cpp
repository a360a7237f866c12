/*
 * Checks that a simulated click reaches the mouse hooks of a 2D collider, and that a UI image
 * lying over the collider takes the click instead. A small component counts the hooks. The
 * counters are not reset between clicks, so a count that stays at 1 shows that the later clicks
 * did not arrive.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using physics2dtest::Physics2DTest;

namespace {

class MouseLog : public Component {
public:
    int down = 0, upAsButton = 0;
    void OnMouseDown() override { ++down; }
    void OnMouseUpAsButton() override { ++upAsButton; }
};

TEST_F(Physics2DTest, ClickReachesColliderUnlessUiCoversIt) {
    SceneObject* camObj = E().CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    // Ten units back from the z = 0 plane that holds the target.
    camObj->transform()->setPosition({0, 0, -10});
    camObj->AddComponent<Camera>();
    SceneObject* target = StaticBox("Target", {1, 2}, {1, 1});
    auto* mouse = target->AddComponent<MouseLog>();

    UiDriver ui(E());
    EXPECT_TRUE(ui.Click("Target"));
    EXPECT_EQ(mouse->down, 1);
    EXPECT_EQ(mouse->upAsButton, 1);

    // Off the collider nothing happens.
    Vector2 centre;
    ASSERT_TRUE(ui.ScreenCenter("Target", centre));
    ui.ClickAt(centre + Vector2{300, 0});
    EXPECT_EQ(mouse->down, 1);

    // A full-screen image over the world takes the press.
    SceneObject* canvas = UiFactory::CreateCanvas(*E().scenes().GetActiveScene(), "Canvas");
    UiFactory::AddImage(canvas, "Cover", UiPlacement::Stretch(), Color::white());
    EXPECT_FALSE(ui.Click("Target"));
    EXPECT_EQ(mouse->down, 1);
    EXPECT_EQ(mouse->upAsButton, 1);
}

}  // namespace
