/*
 * Checks messages that components register by name and that callers send to a scene object. The
 * two small components record what reached them, and the tests compare those records with the
 * number of takers that a send returns. The first test stays on one object and also reads the
 * captured log, while the second sends down and then up a tree of three levels.
 */
#include <gtest/gtest.h>

#include "engine/scene/MessageReceiver.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Health : public Component, public MessageReceiver {
public:
    float hp = 10;
    Health() {
        RegisterMessage("Damage", [this](const MessageValue& v) { hp -= AsFloat(v, 1.0f); });
    }
};

class Launcher : public Component, public MessageReceiver {
public:
    Vector2 velocity;
    int explosions = 0;
    Launcher() {
        RegisterMessage("SetLaunchVelocity", [this](const MessageValue& v) { velocity = AsVector2(v); });
        RegisterMessage("Explode", [this](const MessageValue&) { ++explosions; });
    }
};

class MessageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("messages", [](Scene&) {});
    }
};

TEST_F(MessageTest, NamedMessagesReachEveryTakerAndAMissingReceiverIsLogged) {
    SceneObject* box = E().CreateObject("Box");
    auto* a = box->AddComponent<Health>();
    auto* b = box->AddComponent<Health>();
    auto* l = box->AddComponent<Launcher>();
    b->setEnabled(false);  // disabled components still take messages
    // Both Health components take it, but the Launcher has no "Damage" handler and is not counted.
    // That makes 2 takers, each left with 10 - 3 = 7.
    EXPECT_EQ(SendMessage(box, "Damage", 3.0f), 2);
    EXPECT_FLOAT_EQ(a->hp, 7);
    EXPECT_FLOAT_EQ(b->hp, 7);
    EXPECT_EQ(SendMessage(box, "Damage", 2), 2);  // an int reads as a number
    EXPECT_FLOAT_EQ(a->hp, 5);
    SendMessage(box, "SetLaunchVelocity", Vector2(3, 4));
    EXPECT_EQ(l->velocity, Vector2(3, 4));

    log_.Clear();
    EXPECT_EQ(SendMessage(box, "SetAvailable", true), 0);
    EXPECT_TRUE(log_.Contains("SendMessage SetAvailable has no receiver on Box"));
    // The line logged just above holds the same name, so without this clear the EXPECT_FALSE below
    // would fail.
    log_.Clear();
    SendMessage(box, "SetAvailable", true, SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(log_.Contains("SetAvailable"));
    SendMessage(nullptr, "Explode");
    EXPECT_TRUE(log_.Contains("SendMessage Explode has no receiver on null"));
}

TEST_F(MessageTest, BroadcastGoesDownToActiveChildrenAndUpwardsToParents) {
    SceneObject* root = E().CreateObject("Root");
    auto* top = root->AddComponent<Launcher>();
    SceneObject* mid = root->CreateChild("Mid");
    auto* middle = mid->AddComponent<Launcher>();
    SceneObject* off = mid->CreateChild("Off");
    auto* hidden = off->AddComponent<Launcher>();
    off->SetActive(false);
    EXPECT_EQ(BroadcastMessage(root, "Explode"), 2);
    EXPECT_EQ(hidden->explosions, 0);
    // The way up includes the starting object, even though it is inactive: Off, Mid and Root make
    // 3. Root and Mid each had one explosion from the broadcast, so both now stand at 2.
    EXPECT_EQ(SendMessageUpwards(off, "Explode"), 3);
    EXPECT_EQ(top->explosions, 2);
    EXPECT_EQ(middle->explosions, 2);
}

}  // namespace
