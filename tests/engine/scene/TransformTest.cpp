/*
 * Checks the transform tree: conversion between local and world values, world values that are kept
 * after a read, reparenting, sibling order and inherited activity. Expected values are either
 * worked out by hand or rebuilt from the local values along the parents. The fixture opens an
 * empty scene for each test, so the objects a test makes are the scene's only roots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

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

// Compares each component within 0.0001. Angles are not wrapped, so 0 and 360 degrees would count
// as different.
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
    // The parent's scale comes first, then its turn, then its position: (1, 0, 0) doubles to (2,
    // 0, 0), turns 90 degrees about z to (0, 2, 0), and moves by (10, 0, 0) to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    child->setPosition({10, 4, 0});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it
    // is (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(child->localPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 5})), {3, -1, 5});
    ExpectNear(Quaternion::Euler(30, 45, 60).eulerAngles(), {30, 45, 60});
}

// World values read once are kept; every kind of change above (or at) a transform must show in what it
// answers next, exactly as a walk up the parents computes it.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAbove) {
    // Root, middle and leaf hang below one another. Other is a separate root with its own position
    // and scale, used as a new parent for middle.
    struct Chain {
        Transform* root;
        Transform* middle;
        Transform* leaf;
        Transform* other;
    };
    // Each entry makes one change to a newly built chain, so a value left stale by one kind of
    // change cannot be hidden by another. A new way to change a transform needs its own entry
    // here.
    const std::vector<std::pair<const char*, std::function<void(Chain&)>>> changes = {
        {"root moved",
         [](Chain& c) {
             c.root->setLocalPosition({5, -2, 1});
         }},
        {"root turned", [](Chain& c) { c.root->setLocalRotation(Quaternion::Euler(10, 20, 30)); }},
        {"root scaled",
         [](Chain& c) {
             c.root->setLocalScale({2, 3, 0.5f});
         }},
        {"middle euler",
         [](Chain& c) {
             c.middle->setLocalEulerAngles({0, 45, 0});
         }},
        {"middle world position",
         [](Chain& c) {
             c.middle->setPosition({1, 1, 1});
         }},
        {"middle world rotation", [](Chain& c) { c.middle->setRotation(Quaternion::Euler(0, 0, 90)); }},
        {"middle rotated locally",
         [](Chain& c) {
             c.middle->Rotate({0, 0, 15});
         }},
        {"middle rotated in the world",
         [](Chain& c) {
             c.middle->Rotate({15, 0, 0}, true);
         }},
        {"middle translated",
         [](Chain& c) {
             c.middle->Translate({0, 2, 0});
         }},
        {"middle looks at",
         [](Chain& c) {
             c.middle->LookAt({3, 4, 5});
         }},
        {"middle reparented", [](Chain& c) { c.middle->SetParent(c.other, false); }},
        {"middle to the root, pose kept", [](Chain& c) { c.middle->SetParent(nullptr, true); }},
        {"leaf moved",
         [](Chain& c) {
             c.leaf->setLocalPosition({0, 0, 4});
         }},
    };
    for (const auto& [name, change] : changes) {
        Chain c;
        c.root = E().CreateObject("Root")->transform();
        c.root->setLocalEulerAngles({0, 0, 30});
        c.other = E().CreateObject("Other")->transform();
        c.other->setLocalPosition({-7, 0, 0});
        c.other->setLocalScale({0.5f, 0.5f, 0.5f});
        c.middle = E().CreateObject("Middle", c.root)->transform();
        c.middle->setLocalPosition({1, 2, 0});
        c.middle->setLocalScale({1.5f, 1, 1});
        c.leaf = E().CreateObject("Leaf", c.middle)->transform();
        c.leaf->setLocalPosition({0, 3, 0});
        // These reads matter although their results are dropped. Without them no world value would
        // have been kept before the change, and a missed refresh would go unnoticed.
        c.leaf->position();  // kept from here on
        c.leaf->rotation();
        c.leaf->lossyScale();
        change(c);
        Transform* parent = c.leaf->parent();
        Vector3 expectedPosition = parent->TransformPoint(c.leaf->localPosition());
        Quaternion expectedRotation = Quaternion::identity();
        Vector3 expectedScale = Vector3::one();
        std::vector<Transform*> up;
        // The list runs from leaf to root and is then read in reverse, because a parent's rotation
        // must stand to the left of its child's.
        for (Transform* t = c.leaf; t; t = t->parent()) up.push_back(t);
        for (auto it = up.rbegin(); it != up.rend(); ++it) {
            expectedRotation = it == up.rbegin() ? (*it)->localRotation()
                                                 : (expectedRotation * (*it)->localRotation()).normalized();
            // Scales are multiplied per axis without regard to rotation. For "root scaled", (2, 3,
            // 0.5) times middle's (1.5, 1, 1) gives (3, 3, 0.5), and the leaf's scale of one
            // leaves it so.
            expectedScale = Vector3::Scale(expectedScale, (*it)->localScale());
        }
        SCOPED_TRACE(name);
        ExpectNear(c.leaf->position(), expectedPosition);
        // Rotations are compared by where they send two axes, since a quaternion and its negative
        // are the same rotation but differ in every component.
        ExpectNear(c.leaf->rotation() * Vector3::forward(), expectedRotation * Vector3::forward());
        ExpectNear(c.leaf->rotation() * Vector3::up(), expectedRotation * Vector3::up());
        ExpectNear(c.leaf->lossyScale(), expectedScale);
        // Middle normally goes together with root or other. After the change that makes it a root
        // itself it outlives both, and the Ref tells the two cases apart so that it is neither
        // left behind nor destroyed twice.
        Ref<SceneObject> middle = c.middle->gameObject();
        E().DestroyImmediate(c.root->gameObject());
        E().DestroyImmediate(c.other->gameObject());
        if (middle) E().DestroyImmediate(middle.get());
    }
}

TEST_F(TransformTest, ReparentKeepsWorldPoseAndOrder) {
    Transform* a = E().CreateObject("A")->transform();
    a->setPosition({5, 5, 0});
    Transform* b = E().CreateObject("B")->transform();
    b->setPosition({1, 2, 0});
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 0});
    // A keeps its default rotation and scale, so the local position is the plain difference: (1,
    // 2, 0) - (5, 5, 0) = (-4, -3, 0).
    ExpectNear(b->localPosition(), {-4, -3, 0});
    Transform* c = a->gameObject()->CreateChild("C")->transform();
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // A sibling destroyed this frame takes no place: an object put at another's index sits where that one
    // was.
    Transform* d = a->gameObject()->CreateChild("D")->transform();
    E().Destroy(c->gameObject());
    Transform* e = a->gameObject()->CreateChild("E")->transform();
    // C is still waiting to be destroyed, so D's index counts B alone before it and is 1. E takes
    // that place and pushes D on, which gives the order B, E, D.
    e->SetSiblingIndex(d->GetSiblingIndex());
    EXPECT_EQ(e->GetSiblingIndex(), 1);
    EXPECT_EQ(a->GetChild(0), b);
    EXPECT_EQ(a->GetChild(2), d);
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    // With false the local numbers are kept instead of the world pose, so (-4, -3, 0) now reads as
    // the world position.
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, -3, 0});
    EXPECT_EQ(E().scenes().GetActiveScene()->rootCount(), 2);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDeactivates) {
    SceneObject* inactive = E().CreateObject("Inactive");
    inactive->SetActive(false);
    SceneObject* o = E().CreateObject("O");
    o->transform()->SetParent(inactive->transform());
    // The object's own flag is untouched; only the state that takes its parents into account
    // changes.
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());
}

}  // namespace
