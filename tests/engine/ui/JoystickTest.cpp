/*
 * Checks that the on-screen joystick turns a drag into two axis values between -1 and 1. Tests
 * press, move and release at canvas positions and read the axes, the handle and the background.
 * The offset from the stick's centre is divided by the radius, limited to full reach and set to
 * zero inside the dead zone.
 */
#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class JoystickTest : public UiTest {
protected:
    // A 200 x 200 touch area that is also the background, with a handle inside.
    Joystick* MakeStick(Vector2 at) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* area = MakeImage(canvas->gameObject(), "Stick", at, {200, 200});
        auto* stick = area->gameObject()->AddComponent<Joystick>();
        // The background's size sets the reach: half of its 200 units gives a radius of 100.
        stick->background = area->gameObject()->GetComponent<RectTransform>();
        stick->handle = MakeImage(area->gameObject(), "Handle", {0, 0}, {60, 60})
                            ->gameObject()
                            ->GetComponent<RectTransform>();
        return stick;
    }
};

TEST_F(JoystickTest, AxesFollowTheDragWithinTheRadiusAndTheDeadZone) {
    Joystick* stick = MakeStick({0, 0});
    stick->deadZone = 0.2f;
    struct Case {
        Vector2 to;
        float h, v;
    };
    // 100 canvas units is the radius.
    for (Case k :
         {Case{{50, 0}, 0.5f, 0}, Case{{0, -300}, 0, -1}, Case{{10, 10}, 0, 0}, Case{{60, 80}, 0.6f, 0.8f}}) {
        Press(Screen({0, 0}));
        // Stops halfway first, so the drag begins before the final point. The result still counts
        // from the centre: the first case reads 0.5, not the 0.25 covered since this stop.
        MoveTo(Screen({k.to.x * 0.5f, k.to.y * 0.5f}));
        MoveTo(Screen(k.to));
        EXPECT_NEAR(stick->Horizontal(), k.h, 1e-3f) << k.to.x << "," << k.to.y;
        EXPECT_NEAR(stick->Vertical(), k.v, 1e-3f) << k.to.x << "," << k.to.y;
        Release(Screen(k.to));
        EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    }
    // The handle shows the stick's reach.
    Press(Screen({0, 0}));
    MoveTo(Screen({20, 0}));
    MoveTo(Screen({300, 0}));
    // The pointer is 300 units out, but the handle stops at the radius.
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 100.0f, 1e-3f);
    // Hidden, the stick lets go and takes nothing.
    stick->Hide();
    // Hiding clears the axes while the pointer is still down; the release comes afterwards.
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    Release(Screen({300, 0}));
    stick->Show();
    stick->axisOptions = JoystickAxis::Horizontal;
    Press(Screen({0, 0}));
    MoveTo(Screen({30, 30}));
    MoveTo(Screen({60, 60}));
    // The drag is diagonal, but the vertical share is dropped and the horizontal one stays at 60 /
    // 100.
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-3f);
}

TEST_F(JoystickTest, AFloatingStickCentresWhereThePressLands) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* area = MakeImage(canvas->gameObject(), "Area", {0, 0}, {1000, 1000});
    Image* bg = MakeImage(area->gameObject(), "Background", {0, 0}, {200, 200});
    // Keeps the background out of hit tests, so presses land on the large area that carries the
    // joystick.
    bg->raycastTarget = false;
    auto* stick = area->gameObject()->AddComponent<Joystick>();
    // No handle is set here; the axes work without one.
    stick->background = bg->gameObject()->GetComponent<RectTransform>();
    stick->floating = true;
    Press(Screen({300, -200}));
    EXPECT_NEAR(stick->background->anchoredPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(stick->background->anchoredPosition().y, -200.0f, 1e-3f);
    // The background has moved under the pointer, so the press itself gives no deflection.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    MoveTo(Screen({330, -200}));
    MoveTo(Screen({350, -200}));
    // Measured from the new centre: 350 - 300 = 50 units, half the radius.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace uitest
