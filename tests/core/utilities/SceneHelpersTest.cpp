/*
 * Checks small scene components, mostly by setting their fields, running simulated time and
 * reading the result back from the object. Several of them act when they are enabled, so the order
 * of configuring and activating matters throughout. Simulated time advances at 60 frames a second,
 * which fixes the per-frame steps and the tolerances used here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/utilities/scene/AutoDestructor.h"
#include "core/utilities/scene/AutoScrollUV.h"
#include "core/utilities/scene/PoolReturn.h"
#include "core/utilities/scene/PresetPositioner.h"
#include "core/utilities/scene/ShakeDetecter.h"
#include "core/utilities/scene/Spinner.h"
#include "core/utilities/scene/VibraCheckAnim.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/sdk/PlatformServices.h"
#include "tests/support/EngineFixture.h"

using namespace Pelican::Utilities;

namespace {

class SceneHelpersTest : public testsupport::EngineTest {
protected:
    // The handler is static and would outlive the test, while the lambda installed by the pool
    // test refers to that test's local list. It is cleared before the engine goes down.
    void TearDown() override {
        PoolReturn::SetHandler(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(SceneHelpersTest, AutoDestructorCountsFromEachEnable) {
    auto* obj = E().CreateObject("Fx");
    auto* d = obj->AddComponent<AutoDestructor>();
    // The default countdown is 1.5 s, so at 1.0 s the object is still active.
    RunSeconds(1.0);
    obj->SetActive(false);  // disabled before its time: the countdown is cancelled
    RunSeconds(2.0);
    obj->SetActive(true);
    RunSeconds(1.2);
    EXPECT_TRUE(obj->activeSelf());  // a fresh 1.5 s
    RunSeconds(0.5);
    // 1.7 s after the second enable the time is up; by default the object is deactivated, not
    // destroyed, and can be enabled again.
    EXPECT_FALSE(obj->activeSelf());

    // The component itself switched off and on again before its time: the first countdown no longer runs.
    obj->SetActive(true);
    RunSeconds(1.0);
    d->setEnabled(false);
    d->setEnabled(true);
    // Now 2 s have passed since activation but 1 s since the component came back on, so the object
    // must still be active.
    RunSeconds(1.0);
    EXPECT_TRUE(obj->activeSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(obj->activeSelf());

    d->typeDestroy = TypeDestroy::Destroy;
    // The ref turns false once its object is destroyed, which tells this mode apart from plain
    // deactivation.
    engine::Ref<engine::SceneObject> ref(obj);
    obj->SetActive(true);
    RunSeconds(1.6);
    EXPECT_FALSE(ref);
}

TEST_F(SceneHelpersTest, PutToPoolGoesToThePoolOrTheInstalledHandler) {
    // The object stays inactive until the mode and the 0.2 s delay are set; otherwise the
    // countdown would begin with the default values.
    auto make = [this](const char* name) {
        auto* obj = E().CreateObject(name);
        obj->SetActive(false);
        auto* d = obj->AddComponent<AutoDestructor>();
        d->typeDestroy = TypeDestroy::PutToPool;
        d->timeDestroy = 0.2f;
        obj->SetActive(true);
        return obj;
    };
    engine::Ref<engine::SceneObject> stray(make("Stray"));
    RunSeconds(0.3);
    EXPECT_FALSE(stray);  // not spawned from a pool: the pool removes it

    std::vector<std::string> returned;
    PoolReturn::SetHandler([&](engine::SceneObject* o) { returned.push_back(o->name()); });
    // With a handler installed, the object is passed to it when the time runs out, and the handler
    // decides what becomes of it.
    make("Coin");
    RunSeconds(0.3);
    EXPECT_EQ(returned, std::vector<std::string>{"Coin"});
}

TEST_F(SceneHelpersTest, SpinnerTurnsBothWaysWithoutJumps) {
    auto* obj = E().CreateObject("Wheel");
    auto* s = obj->AddComponent<Spinner>();
    s->rotationSpeed = {0, 0, -90};
    float previous = 0.0f;
    float travelled = 0.0f;
    for (int i = 0; i < 300; ++i) {  // five seconds: more than a full turn backwards
        RunFrames(1);
        float z = obj->transform()->eulerAngles().z;
        // Euler angles wrap, so the first step reads as 358.5 instead of -1.5. DeltaAngle takes
        // the shortest signed difference, which keeps every step near -1.5 and lets the sum reach
        // -450 over 300 frames.
        float step = engine::Mathf::DeltaAngle(previous, z);
        ASSERT_NEAR(step, -1.5f, 0.05f) << "frame " << i;
        travelled += step;
        previous = z;
    }
    EXPECT_NEAR(travelled, -450.0f, 0.5f);
}

TEST_F(SceneHelpersTest, PresetPoseAppliedOnEnable) {
    auto* parent = E().CreateObject("Parent");
    // The parent is moved away from the origin so that local and world placement give different
    // results. The local preset puts the item at world x 11; the world preset puts it at world x
    // 1.
    parent->transform()->setPosition({10, 0, 0});
    auto* obj = parent->CreateChild("Item");
    obj->SetActive(false);
    auto* p = obj->AddComponent<PresetPositioner>();
    p->canSet = true;
    p->presetPosition = {1, 2, 0};
    p->presetScale = {2, 2, 2};
    obj->SetActive(true);
    EXPECT_EQ(obj->transform()->localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
    obj->SetActive(false);
    p->isLocally = false;
    obj->SetActive(true);
    EXPECT_EQ(obj->transform()->position(), engine::Vector3(1, 2, 0));
}

TEST_F(SceneHelpersTest, ShakeOncePerIntervalAndNothingForASteadyTilt) {
    auto& input = engine::Input::Of(E());
    auto* obj = E().CreateObject("Shake");
    auto* shake = obj->AddComponent<Pelican::ShakeDetecter>();
    EXPECT_EQ(Pelican::ShakeDetecter::Instance(), shake);
    shake->SetUseShakeDetecter(true);
    int shakes = 0;
    shake->ShakeInput.Add([&] { ++shakes; });
    // A quiet half second lets the detector settle before the first jolt.
    RunSeconds(0.5);
    // Two jolts 0.1 s apart: one shake.
    input.SetAcceleration({5, 0, -1});
    RunFrames(1);
    input.SetAcceleration({0, 0, -1});
    RunSeconds(0.1);
    // The second jolt is as strong as the first, in the opposite direction, so it is the minimum
    // interval that suppresses it and not its size.
    input.SetAcceleration({-5, 0, -1});
    RunFrames(1);
    input.SetAcceleration({0, 0, -1});
    RunSeconds(0.5);
    EXPECT_EQ(shakes, 1);
    // A steady tilt: the low-pass value catches up and nothing more is raised once it has.
    input.SetAcceleration({1.0f, 0, -1});
    RunSeconds(8.0);
    // Drops whatever the change to the tilt itself raised, so the next two seconds count the
    // steady state alone.
    shakes = 0;
    RunSeconds(2.0);
    EXPECT_EQ(shakes, 0);
    shake->SetUseShakeDetecter(false);
    // A jolt stronger than the earlier ones must be ignored while detection is off.
    input.SetAcceleration({-9, 0, -1});
    RunSeconds(0.5);
    EXPECT_EQ(shakes, 0);
}

TEST_F(SceneHelpersTest, ScrollUVMovesItsMaterialOffset) {
    auto* obj = E().CreateObject("Water");
    auto* scroll = obj->AddComponent<AutoScrollUV>();
    auto first = std::make_shared<engine::Material>(), second = std::make_shared<engine::Material>();
    // Scrolling has to add to the offset already there: x keeps its 0.5 because its speed is 0,
    // and y goes from 0 to 0.6 in one second.
    AutoScrollUV::SetTextureOffset(*second, "_MainTex", {0.5f, 0});
    scroll->materials = {first, second};
    // Slots count from zero, so the second material moves and the first keeps its zero offset.
    scroll->targetMaterialSlot = 1;
    scroll->scrollSpeed = {0.0f, 0.6f};
    RunSeconds(1.0);
    engine::Vector2 o = AutoScrollUV::GetTextureOffset(*second, "_MainTex");
    // One frame moves y by 0.01, so the y tolerance below allows for two frames of drift.
    EXPECT_NEAR(o.x, 0.5f, 1e-4f);
    EXPECT_NEAR(o.y, 0.6f, 0.02f);
    EXPECT_EQ(AutoScrollUV::GetTextureOffset(*first, "_MainTex"), engine::Vector2(0, 0));
}

TEST_F(SceneHelpersTest, TheVibrationEventTargetBuzzesForThirtyMilliseconds) {
    auto* obj = E().CreateObject("Wax");
    obj->AddComponent<Pelican::VibraCheckAnim>()->Vibra();
    auto& device = static_cast<engine::device::SimulatedDeviceServices&>(
        E().System<engine::PlatformServices>().device());
    // The whole list is compared, so a repeated buzz would fail as surely as a wrong length.
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{30}));
}

}  // namespace
