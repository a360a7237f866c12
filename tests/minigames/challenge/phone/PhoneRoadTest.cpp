#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "core/kits/MissionTime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/phone/ChargerPhone.h"
#include "minigames/challenge/phone/ChargerSocket.h"
#include "minigames/challenge/phone/LevelController.h"
#include "minigames/challenge/phone/Phone.h"
#include "minigames/challenge/phone/PowerOutlet.h"
#include "minigames/challenge/phone/Socket.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using namespace Challenge::PhoneCharge;

class PhoneRoadTest : public testsupport::ChallengeTileTest {
protected:
    LevelController* C() { return Find<LevelController>(); }
    Phone* P(int i) { return C()->listPhones[static_cast<size_t>(i)].get(); }
    BaseCharger* PhonePlug(int i) { return P(i)->charger.get(); }
    Socket* Wall() { return C()->listSockets[0].get(); }
    Socket* Strip(int i) { return C()->listSockets[static_cast<size_t>(1 + i)].get(); }
    PowerOutlet* Outlet(Socket* s, int i) { return s->listPowerOutlets[static_cast<size_t>(i)].get(); }
    engine::Vector2 Screen(engine::Vector3 world) {
        engine::Vector3 p = C()->mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Drags a plug by its head to a world point and lets go: a swipe to just above the target (too fast
    // to touch anything on the way), then slowly down onto it.
    void Drag(BaseCharger* plug, engine::Vector3 to) {
        // Every drag starts at the same phase of the physics step (5 steps take 6 frames): which outlet a
        // plug meets first depends on it, and the frames the hub list took before must not change that.
        while (E().time().frameCount % 6 != 4) RunFrames(1);
        engine::Input& in = engine::Input::Of(E());
        engine::Vector3 from = plug->transform()->position();
        engine::Vector3 lift{0, 1.6f, 0};
        in.InjectPointerDown(0, Screen(from));
        RunFrames(1);
        in.InjectPointerMove(0, Screen(to + lift));
        RunFrames(1);
        const int steps = 16;
        for (int i = 1; i <= steps; ++i) {
            in.InjectPointerMove(0, Screen(to + lift * (1.0f - static_cast<float>(i) / steps)));
            RunFrames(1);
        }
        in.InjectPointerUp(0, Screen(to));
        RunFrames(2);
    }
    void PlugInto(BaseCharger* plug, PowerOutlet* outlet) { Drag(plug, outlet->transform()->position()); }
    // Out of its outlet and dropped on the free band between the rows.
    void PullOut(BaseCharger* plug) {
        engine::Vector3 at = plug->transform()->position();
        Drag(plug, {at.x, at.y + 2.0f, 0});
    }
    // Every phone charged by the shortest chain: strip A in the wall, strip B in strip A.
    void SolveAll() {
        PlugInto(Strip(0)->chargerSocket.get(), Outlet(Wall(), 0));
        PlugInto(Strip(1)->chargerSocket.get(), Outlet(Strip(0), 2));
        PlugInto(PhonePlug(0), Outlet(Strip(0), 0));
        PlugInto(PhonePlug(1), Outlet(Strip(0), 1));
        PlugInto(PhonePlug(3), Outlet(Wall(), 1));
        PlugInto(PhonePlug(2), Outlet(Strip(1), 0));
    }
};

TEST_F(PhoneRoadTest, PowerRunsDownStripChainsAndFourChargingPhonesWinOnce) {
    StartApp();
    ClickTile("phone", "Phone Charging");
    LevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Active("MissionTime"));
    EXPECT_TRUE(Active("ObjText"));

    // A phone on a dead strip lights nothing, until the strip goes into the wall.
    PlugInto(PhonePlug(0), Outlet(Strip(0), 0));
    EXPECT_TRUE(PhonePlug(0)->isCharger);
    EXPECT_EQ(Outlet(Strip(0), 0)->charger.get(), PhonePlug(0));
    EXPECT_FALSE(P(0)->isCharging);
    EXPECT_EQ(c->numberPhoneChargeDone, 0);
    EXPECT_EQ(Starts("Phone_PlugIn"), 0);
    PlugInto(Strip(0)->chargerSocket.get(), Outlet(Wall(), 0));
    EXPECT_TRUE(Strip(0)->IsHaveElectricity);
    EXPECT_TRUE(P(0)->isCharging);
    EXPECT_EQ(c->numberPhoneChargeDone, 1);
    EXPECT_EQ(Starts("Phone_PlugIn"), 1);  // the strip's plug
    EXPECT_EQ(Starts("Phone_BatteryFull"), 1);

    // The long plug is refused at outlet 0 while outlet 1 is taken; let go there, it stays where dropped.
    PlugInto(PhonePlug(3), Outlet(Strip(1), 1));
    PlugInto(PhonePlug(2), Outlet(Strip(1), 0));
    EXPECT_FALSE(PhonePlug(2)->isCharger);
    EXPECT_FLOAT_EQ(PhonePlug(2)->transform()->position().x, Outlet(Strip(1), 0)->transform()->position().x);
    PlugInto(PhonePlug(3), Outlet(Strip(0), 1));
    PullOut(PhonePlug(2));
    PlugInto(PhonePlug(2), Outlet(Strip(1), 0));
    EXPECT_EQ(Outlet(Strip(1), 0)->charger.get(), PhonePlug(2));
    EXPECT_EQ(Outlet(Strip(1), 1)->charger.get(), PhonePlug(2));  // it blocks the next outlet too
    EXPECT_EQ(c->numberPhoneChargeDone, 2);

    // A strip fed from its own outlet stays dead.
    PlugInto(Strip(1)->chargerSocket.get(), Outlet(Strip(1), 2));
    EXPECT_TRUE(Strip(1)->chargerSocket->isCharger);
    EXPECT_FALSE(Strip(1)->IsHaveElectricity);
    EXPECT_FALSE(P(2)->isCharging);
    PullOut(Strip(1)->chargerSocket.get());

    // Strip B into strip A powers both outlets the long plug covers: its phone counts once.
    PlugInto(Strip(1)->chargerSocket.get(), Outlet(Strip(0), 2));
    EXPECT_TRUE(P(2)->isCharging);
    EXPECT_EQ(c->numberPhoneChargeDone, 3);

    // Pulling strip A cuts the whole chain: three phones go dark.
    PullOut(Strip(0)->chargerSocket.get());
    EXPECT_FALSE(Strip(1)->IsHaveElectricity);
    EXPECT_EQ(c->numberPhoneChargeDone, 0);
    c->ActionPhoneCharge(false);  // a stray stop at zero does not owe the next charge
    EXPECT_EQ(c->numberPhoneChargeDone, 0);
    PlugInto(Strip(0)->chargerSocket.get(), Outlet(Wall(), 0));
    EXPECT_EQ(c->numberPhoneChargeDone, 3);
    EXPECT_FALSE(Active("UIGameWin"));

    // The fourth phone wins; from then on nothing moves and nothing counts.
    PlugInto(PhonePlug(1), Outlet(Wall(), 1));
    EXPECT_EQ(c->numberPhoneChargeDone, 4);
    EXPECT_TRUE(c->IsEnded());
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_FALSE(Active("ObjText"));
    engine::Vector3 before = PhonePlug(1)->transform()->position();
    PullOut(PhonePlug(1));
    EXPECT_EQ(PhonePlug(1)->transform()->position(), before);
    EXPECT_EQ(c->numberPhoneChargeDone, 4);
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    ExpectOneEvent("corvid_level_win", 1, "phone");
    for (auto& cable : c->listChargers) EXPECT_FALSE(cable->activeSelf());
    // The countdown ran out meanwhile: it opens no lose screen over the win.
    RunSeconds(40.0);
    EXPECT_FALSE(Active("UILoseNormal"));
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    HomeFrom("UIGameWin");
}

TEST_F(PhoneRoadTest, AChallengeTimesOutIntoItsLoseScreenThenAWinRaisesTheLevelForGood) {
    StartApp();
    StartChallengeOf("phone");
    LevelController* c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isChallenge);
    PlugInto(Strip(0)->chargerSocket.get(), Outlet(Wall(), 0));
    PlugInto(PhonePlug(0), Outlet(Strip(0), 0));
    ASSERT_TRUE(RunUntil([c] { return c->IsEnded(); }, 45.0));
    RunSeconds(1.2);
    EXPECT_TRUE(Active("UIGameLose"));
    for (auto& cable : c->listChargers) EXPECT_FALSE(cable->activeSelf());
    // Power reaching phones after the time-out wins nothing. A screen lights up over half a second.
    for (int i = 1; i < 4; ++i) P(i)->ChargeDone();
    RunSeconds(0.25);
    EXPECT_NEAR(P(1)->render->color.a, 0.75f, 0.05f);  // halfway through the default out-quad ease
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(P(1)->render->color.a, 1.0f);
    RunSeconds(1.5);
    EXPECT_FALSE(Active("UIGameWin"));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "phone");
    EXPECT_TRUE(engine::UiDriver(E()).Click("Canvas/UIInGameChallenge/BtnHome"));
    RunSeconds(1.5);
    ASSERT_EQ(E().scenes().sceneCount(), 1);

    StartChallengeOf("phone");
    c = C();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->numberPhoneChargeDone, 0);  // nothing carries over
    int level = GM()->LevelDisplay;
    SolveAll();
    EXPECT_TRUE(c->IsEnded());
    RunSeconds(1.6);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    HomeFrom("UIGameWin");

    RestartApp();
    StartApp();
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
}

}  // namespace
