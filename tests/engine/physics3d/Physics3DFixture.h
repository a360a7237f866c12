/*
 * Shared base for the 3D physics tests: a component that turns contact hooks into text lines, and
 * a fixture that loads an empty scene and places boxes and balls in it. Tests attach logs with
 * Log, run the simulation and then count lines in events_. That one vector serves every log
 * attached this way, so it also shows the order of hooks across objects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace physics3dtest {

// Writes every contact hook it receives as "<owner>:<Hook>:<other object>".
class ContactLog : public engine::Component {
public:
    std::vector<std::string>* out = nullptr;
    std::vector<engine::Collision3D> enters;  // copies; only the values are read later
    // Lets a test act in the middle of a contact, for example by destroying the object that just
    // entered. It runs after the line is written, so the enter is still counted.
    std::function<void(engine::Collider3D*)> onTriggerEnter;

    void OnTriggerEnter(engine::Collider3D* other) override {
        Write("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(engine::Collider3D* other) override { Write("TriggerStay", other); }
    void OnTriggerExit(engine::Collider3D* other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision3D& c) override {
        Write("CollisionEnter", c.collider);
        enters.push_back(c);
    }
    // Collision stays have no hook here, so their absence from events_ proves nothing.
    void OnCollisionExit(const engine::Collision3D& c) override { Write("CollisionExit", c.collider); }

private:
    void Write(const char* hook, engine::Collider3D* other) {
        if (!out) return;
        std::string line = gameObject()->name();
        // A missing collider is written as "null" and not dereferenced, so the event still appears
        // in the log.
        line.append(":").append(hook).append(":").append(other ? other->gameObject()->name() : "null");
        out->push_back(std::move(line));
    }
};

class Physics3DTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](engine::Scene&) {});
    }

    engine::Physics3D& World() { return E().System<engine::Physics3D>(); }

    engine::SceneObject* StaticBox(const std::string& name, engine::Vector3 pos, engine::Vector3 size) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(pos);
        o->AddComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }

    // Gets a body with its default settings, so it falls; tests that need straight flight switch
    // gravity off themselves.
    engine::SceneObject* Ball(const std::string& name, engine::Vector3 pos, float radius = 0.5f) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(pos);
        o->AddComponent<engine::Rigidbody>();
        o->AddComponent<engine::SphereCollider>()->setRadius(radius);
        return o;
    }

    ContactLog* Log(engine::SceneObject* o) {
        auto* l = o->AddComponent<ContactLog>();
        l->out = &events_;
        return l;
    }

    int CountOf(const std::string& exact) const {
        int n = 0;
        for (auto& e : events_)
            if (e == exact) ++n;
        return n;
    }
    // Matches a fragment, so "CollisionExit" counts the exits of all logged objects, while CountOf
    // needs the whole line.
    int CountWith(const std::string& fragment) const {
        int n = 0;
        for (auto& e : events_)
            if (e.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> events_;
};

}  // namespace physics3dtest
