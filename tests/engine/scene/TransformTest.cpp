#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TransformTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](Scene&) {});
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldAndLocalSpaces) {
    Transform* parent = E().CreateObject("P")->transform();
    parent->setPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 0, 90});
    parent->setLocalScale({2, 2, 2});
    Transform* child = parent->gameObject()->CreateChild("C")->transform();
    child->setLocalPosition({1, 0, 0});
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    child->setPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 5})), {3, -1, 5});
    ExpectNear(Quaternion::Euler(30, 45, 60).eulerAngles(), {30, 45, 60});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseAndOrder) {
    Transform* a = E().CreateObject("A")->transform();
    a->setPosition({5, 5, 0});
    Transform* b = E().CreateObject("B")->transform();
    b->setPosition({1, 2, 0});
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 0});
    ExpectNear(b->localPosition(), {-4, -3, 0});
    Transform* c = a->gameObject()->CreateChild("C")->transform();
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, -3, 0});
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDeactivates) {
    SceneObject* inactive = E().CreateObject("Inactive");
    inactive->SetActive(false);
    SceneObject* o = E().CreateObject("O");
    o->transform()->SetParent(inactive->transform());
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());
}

}  // namespace
