#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopePiece.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TriggerLog : public Component {
public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back("enter:" + other->gameObject()->name());
    }
    void OnTriggerExit2D(Collider2D* other) override {
        events.push_back("exit:" + other->gameObject()->name());
    }
};

class RopeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("rope", [](Scene&) {});
    }
    // A rope anchored at the origin with a small round hand (a child body) at `hand`.
    Rope* MakeRope(Vector2 hand, float gravity = 1) {
        SceneObject* o = E().CreateObject("Rope");
        SceneObject* h = o->CreateChild("Hand");
        h->transform()->setPosition(hand);
        auto* rb = h->AddComponent<Rigidbody2D>();
        rb->setGravityScale(gravity);
        h->AddComponent<CircleCollider2D>()->setRadius(0.1f);
        return o->AddComponent<Rope>();
    }
    SceneObject* Box(const char* name, Vector2 at, Vector2 size, bool trigger = false) {
        SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(at);
        auto* b = o->AddComponent<BoxCollider2D>();
        b->setSize(size);
        b->setIsTrigger(trigger);
        return o;
    }
};

TEST_F(RopeTest, ASwingWrapsAroundAPegKeepingItsLengthAndTheBandPointAtTheCorner) {
    // A taut 3-unit rope swings down from the right past a small peg below and right of the anchor.
    Box("Peg", {1.0f, -1.0f}, {0.2f, 0.2f});
    Rope* rope = MakeRope({3, 0});
    rope->maxLength = 3;
    float worst = 0;
    bool wrapped = false;
    RunFrames(1);
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        worst = std::max(worst, std::fabs(rope->Length() - 3.0f));
        if (rope->pieceCount() > 1) wrapped = true;
        if (wrapped) break;
    }
    ASSERT_TRUE(wrapped);
    RunFrames(20);
    // Within 2 % of its length, measured along the path through the corner.
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        worst = std::max(worst, std::fabs(rope->Length() - 3.0f));
    }
    EXPECT_LT(worst, 0.06f);
    // The first piece (the rope object's first child piece) bends at a corner of the peg.
    RopePiece* first = rope->gameObject()->GetComponentInChildren<RopePiece>();
    ASSERT_EQ(first, rope->firstPiece());
    ASSERT_NE(first->backPiece(), nullptr);
    Vector3 corner = first->backBandPoint();
    bool atCorner = false;
    for (Vector2 c : {Vector2(1.1f, -0.9f), Vector2(1.1f, -1.1f), Vector2(0.9f, -1.1f), Vector2(0.9f, -0.9f)})
        atCorner = atCorner || Vector2::Distance(corner.xy(), c) < 0.05f;
    EXPECT_TRUE(atCorner) << corner.x << "," << corner.y;
    EXPECT_EQ(first->backPiece()->frontBandPoint(), corner);
    EXPECT_EQ(rope->BandPoints().front(), Vector3(0, 0, 0));
}

TEST_F(RopeTest, TheFrontEndMovedBackAcrossACornerUnwrapsIt) {
    Box("Wall", {2, 1}, {0.4f, 2});  // a wall standing on the line y = 0..2
    Rope* rope = MakeRope({4, 5}, 0);
    SceneObject* hand = rope->gameObject()->transform()->Find("Hand")->gameObject();
    auto* body = hand->GetComponent<Rigidbody2D>();
    RunFrames(2);
    EXPECT_EQ(rope->pieceCount(), 1);
    // Dragging the hand down behind the wall lays the rope over the wall's top: it bends at both top
    // corners, the far one nearest the hand.
    for (float y = 5; y >= -1; y -= 0.25f) {
        body->MovePosition({4, y});
        RunFrames(2);
    }
    ASSERT_EQ(rope->pieceCount(), 3);
    Vector3 corner = rope->firstPiece()->backBandPoint();
    EXPECT_NEAR(corner.x, 2.2f, 0.05f);
    EXPECT_NEAR(corner.y, 2.0f, 0.05f);
    Vector3 nearCorner = rope->firstPiece()->backPiece()->backBandPoint();
    EXPECT_NEAR(nearCorner.x, 1.8f, 0.05f);
    // Back up again: the rope comes off the corners, the last one first.
    for (float y = -1; y <= 6; y += 0.25f) {
        body->MovePosition({4, y});
        RunFrames(2);
    }
    EXPECT_EQ(rope->pieceCount(), 1);
    EXPECT_EQ(rope->BandPoints().size(), 2u);
}

TEST_F(RopeTest, TriggersSeeTheRopeOnceAsItSweepsOverThem) {
    SceneObject* zone = Box("Hazard", {2, 0}, {0.5f, 0.5f}, true);
    auto* log = zone->AddComponent<TriggerLog>();
    Rope* rope = MakeRope({4, 3}, 0);
    SceneObject* hand = rope->gameObject()->transform()->Find("Hand")->gameObject();
    auto* body = hand->GetComponent<Rigidbody2D>();
    RunFrames(2);
    for (float y = 3; y >= -3; y -= 0.25f) {
        body->MovePosition({4, y});
        RunFrames(1);
    }
    RunFrames(3);
    int enters = 0, exits = 0;
    for (const std::string& e : log->events) {
        enters += e.rfind("enter:Piece", 0) == 0;
        exits += e.rfind("exit:Piece", 0) == 0;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
