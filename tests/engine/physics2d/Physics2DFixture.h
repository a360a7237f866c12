/*
 * Shared base for the 2D physics tests: a component that turns contact hooks into text lines, and
 * a fixture that loads an empty scene and places colliders in it. A test creates objects with
 * StaticBox or Ball, attaches logs with Log, advances time and then compares strings. Logs
 * attached through Log append to the one events_ vector, so the lines of different objects stand
 * in the order in which their hooks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace physics2dtest {

// Writes every contact hook it receives as "<owner>:<Hook>:<other object>".
class ContactLog : public engine::Component {
public:
    // Not owned. While it is null no line is written, but enters and the callbacks still work.
    std::vector<std::string>* out = nullptr;
    std::vector<engine::Collision2D> enters;  // copies; only the values are read later
    std::function<void(const engine::Collision2D&)> onCollisionEnter;
    std::function<void(engine::Collider2D*)> onTriggerEnter;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        // The line is written before the callback runs, so the event is on record even if the
        // callback destroys or disables one of the objects.
        Write("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(engine::Collider2D* other) override { Write("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Write("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Write("CollisionEnter", c.collider);
        enters.push_back(c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Write("CollisionStay", c.collider); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Write("CollisionExit", c.collider); }

private:
    void Write(const char* hook, engine::Collider2D* other) {
        if (!out) return;
        std::string line = gameObject()->name();
        line.append(":").append(hook).append(":").append(other->gameObject()->name());
        out->push_back(std::move(line));
    }
};

class Physics2DTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Main", [](engine::Scene&) {});
    }

    engine::Physics2D& World() { return E().System<engine::Physics2D>(); }

    // Without a Rigidbody2D the box stays where it is put, and a ray that hits it reports a null
    // rigidbody.
    engine::SceneObject* StaticBox(const std::string& name, engine::Vector2 pos, engine::Vector2 size) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(pos);
        o->AddComponent<engine::BoxCollider2D>()->setSize(size);
        return o;
    }

    engine::SceneObject* Ball(const std::string& name, engine::Vector2 pos, float radius = 0.5f) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setPosition(pos);
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->setRadius(radius);
        return o;
    }

    ContactLog* Log(engine::SceneObject* o) {
        auto* l = o->AddComponent<ContactLog>();
        l->out = &events_;
        return l;
    }

    // Events of one kind, in order.
    std::vector<std::string> Only(const std::string& fragment) const {
        std::vector<std::string> out;
        for (auto& e : events_)
            if (e.find(fragment) != std::string::npos) out.push_back(e);
        return out;
    }
    // Compares whole lines, unlike Only, which looks for a fragment: "TriggerEnter" alone counts 0
    // here.
    int CountOf(const std::string& exact) const {
        int n = 0;
        for (auto& e : events_)
            if (e == exact) ++n;
        return n;
    }

    // The logs hold a plain pointer to this vector, so it has to stay alive while hooks can still
    // run.
    std::vector<std::string> events_;
};

}  // namespace physics2dtest
