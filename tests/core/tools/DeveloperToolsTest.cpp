/*
 * Exercises the curve helpers and the developer-only components, which switch themselves off
 * unless developer mode is on. The curve test needs no engine; the others run in an empty scene.
 * Each component test turns the mode on before its component starts, then drives it with a fake
 * clock, injected pointer input or simulated page messages, and reads the outcome from recorded
 * values or the log. The mode is a process-wide switch, so the fixture turns it off again after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/tools/BezierLerp.h"
#include "core/tools/BezierMath.h"
#include "core/tools/DeveloperMode.h"
#include "core/tools/FrameRateManager.h"
#include "core/tools/UIRaycastDebugger.h"
#include "core/tools/WebViewCommunication.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/SimulatedWebViewBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class DeveloperToolsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Dev", [](engine::Scene&) {});
    }
    void TearDown() override {
        Tools::DeveloperMode::SetEnabled(false);
        EngineTest::TearDown();
    }
    // The cast is to a reference, so it throws std::bad_cast if the platform services hold another
    // kind of bridge.
    engine::sdk::SimulatedWebViewBridge& Web() {
        return dynamic_cast<engine::sdk::SimulatedWebViewBridge&>(
            E().System<engine::PlatformServices>().webView());
    }
};

TEST(Bezier, BothFormsAgreeAndClampT) {
    Vector3 p0{0, 0, 0}, p1{1, 3, 0}, p2{4, -2, 1}, p3{5, 1, 2};
    // Adding 0.05f repeatedly need not land exactly on 1, so the end points get their own checks
    // below.
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        Vector3 a = BezierLerp::GetPoint(p0, p1, p2, p3, t), b = BezierMath::GetPoint(p0, p1, p2, p3, t);
        EXPECT_NEAR((a - b).magnitude(), 0.0f, 1e-4f) << t;
    }
    // A t of -1 is treated as 0 and gives p0; a t of 2 is treated as 1 and gives p3.
    EXPECT_EQ(BezierLerp::GetPoint(p0, p1, p2, p3, -1), p0);
    EXPECT_EQ(BezierMath::GetPoint(p0, p1, p2, p3, 2), p3);
    // At t = 0 the cubic's slope depends on the first two points alone: 3 * (1, 3, 0) = (3, 9, 0).
    EXPECT_EQ(BezierMath::GetFirstDerivative(p0, p1, p2, p3, 0), (p1 - p0) * 3.0f);
    // The derivative matches a finite difference.
    float t = 0.4f, h = 1e-3f;
    // Points on both sides of t are used, hence the division by 2h. A much smaller h would lose
    // the difference in float rounding, which is also why the tolerance is as wide as 0.02.
    Vector3 numeric =
        (BezierMath::GetPoint(p0, p1, p2, p3, t + h) - BezierMath::GetPoint(p0, p1, p2, p3, t - h)) / (2 * h);
    EXPECT_NEAR((numeric - BezierMath::GetFirstDerivative(p0, p1, p2, p3, t)).magnitude(), 0.0f, 0.02f);
}

TEST_F(DeveloperToolsTest, ToolsStayOffOutsideDeveloperMode) {
    auto* obj = E().CreateObject("Tools");
    auto* pacer = obj->AddComponent<FrameRateManager>();
    auto* probe = obj->AddComponent<UIRaycastDebugger>();
    auto* page = obj->AddComponent<WebViewCommunication>();
    RunFrames(2);
    // Being disabled is not enough: the page must not have been opened and the frame rate target
    // must still be -1.
    EXPECT_FALSE(pacer->enabled());
    EXPECT_FALSE(probe->enabled());
    EXPECT_FALSE(page->enabled());
    EXPECT_TRUE(Web().OpenedUrls().empty());
    EXPECT_EQ(E().time().targetFrameRate, -1);
}

TEST_F(DeveloperToolsTest, PacerKeepsAnAbsoluteSchedule) {
    Tools::DeveloperMode::SetEnabled(true);
    double now = 0.0;
    std::vector<double> frameStarts;
    auto* obj = E().CreateObject("Pacer");
    // The object stays inactive until the fake clock and sleep are in place, so the pacer never
    // runs on the real ones.
    obj->SetActive(false);
    auto* pacer = obj->AddComponent<FrameRateManager>();
    double work = 0.002;                            // each frame's own time
    // Without this small step a spinning wait would never end, because nothing else moves the
    // clock while it spins.
    pacer->realtime = [&] { return now += 1e-5; };  // spinning moves the clock a little
    std::vector<int> sleeps;
    pacer->sleepFor = [&](int ms) {
        sleeps.push_back(ms);
        now += ms / 1000.0;
    };
    obj->SetActive(true);
    for (int i = 0; i < 10; ++i) {
        frameStarts.push_back(now);
        now += (i == 3) ? 0.050 : work;  // one long frame
        RunFrames(1);
    }
    // Frames begin every 1/60 s; after the 50 ms frame the next ones start at once until caught up.
    EXPECT_NEAR(frameStarts[1] - frameStarts[0], 1.0 / 60, 1e-3);
    EXPECT_NEAR(frameStarts[3] - frameStarts[2], 1.0 / 60, 1e-3);
    // The long frame ends near 100 ms, while frames 4 and 5 were due at 66.7 and 83.3 ms. Frame 5
    // therefore follows after just the 2 ms of work.
    EXPECT_LT(frameStarts[5] - frameStarts[4], 0.005);
    // Frame 9 is back at 150 ms. A pacer that waited a full interval from each late frame would
    // reach it near 183 ms.
    EXPECT_NEAR(frameStarts[9] - frameStarts[0], 9.0 / 60, 2e-3);
    // The last 10 ms before a frame are spun, not slept: 16.7 ms - 2 ms of work - 10 ms leaves 4 ms of sleep.
    ASSERT_FALSE(sleeps.empty());
    // The remaining 4.7 ms is cut down to whole milliseconds; rounding up would eat into the spun
    // part.
    EXPECT_EQ(*std::max_element(sleeps.begin(), sleeps.end()), 4);
    EXPECT_EQ(E().time().targetFrameRate, 9999);
}

TEST_F(DeveloperToolsTest, ProbeNamesTheColliderUnderATouch) {
    Tools::DeveloperMode::SetEnabled(true);
    auto* camObj = E().CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>();
    auto* box = E().CreateObject("Crate");
    box->AddComponent<engine::BoxCollider2D>();
    E().CreateObject("Probe")->AddComponent<UIRaycastDebugger>();
    RunFrames(1);
    auto& input = engine::Input::Of(E());
    input.InjectPointerDown(0, {540, 960});
    RunFrames(1);
    // One injected pointer is reported twice, once as the mouse and once as touch 0.
    EXPECT_TRUE(log_.Contains("Mouse chạm vào 2D collider: Crate"));
    EXPECT_TRUE(log_.Contains("Touch 0 chạm vào 2D collider: Crate"));
    input.InjectPointerUp(0, {540, 960});
    RunFrames(1);
    log_.Clear();
    input.InjectMouseDown(0, {50, 50});
    RunFrames(1);
    EXPECT_TRUE(log_.Contains("Mouse không chạm collider nào"));
    input.InjectMouseUp(0, {50, 50});

    // A 3D collider in front of the 2D one is named first.
    E().CreateObject("Cube")->AddComponent<engine::BoxCollider>();
    // A frame passes before the press so that the new collider is in place when the probe looks.
    RunFrames(1);
    log_.Clear();
    input.InjectMouseDown(0, {540, 960});
    RunFrames(1);
    EXPECT_TRUE(log_.Contains("Mouse chạm vào 3D collider: Cube"));
    // The 3D hit ends the search, so the crate behind it is not named.
    EXPECT_FALSE(log_.Contains("2D collider"));
}

TEST_F(DeveloperToolsTest, WebPageGetsTheScreenSize) {
    Tools::DeveloperMode::SetEnabled(true);
    E().screen().SetSize(1080, 2340);
    E().CreateObject("Web")->AddComponent<WebViewCommunication>();
    RunSeconds(0.5);
    ASSERT_EQ(Web().OpenedUrls().size(), 1u);
    // Four messages bring three replies: the unknown GetDepth is logged and leaves the page
    // without an answer.
    for (const char* m : {"GetDimensions", "GetWidth", "GetHeight", "GetDepth"}) Web().SimulatePageMessage(m);
    RunSeconds(0.5);
    EXPECT_EQ(Web().MessagesToPage(),
              (std::vector<std::string>{"{ \"width\": \"1080\", \"height\": \"2340\" }", "1080", "2340"}));
    EXPECT_TRUE(log_.Contains("Unexpected message: GetDepth"));
}

}  // namespace
