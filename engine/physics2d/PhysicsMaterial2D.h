#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Surface settings shared by reference between colliders and bodies. A change is picked up by every
// collider that uses the material before the next physics step.
class PhysicsMaterial2D {
public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float friction, float bounciness)
        : name_(std::move(name)), friction_(friction), bounciness_(bounciness) {}

    static std::shared_ptr<PhysicsMaterial2D> Create(float friction = 0.4f, float bounciness = 0.0f,
                                                     std::string name = {}) {
        return std::make_shared<PhysicsMaterial2D>(std::move(name), friction, bounciness);
    }

    const std::string& name() const { return name_; }
    float friction() const { return friction_; }
    void setFriction(float f) {
        friction_ = f < 0 ? 0 : f;
        ++revision_;
    }
    // Restitution: 0 keeps nothing of the impact speed, 1 bounces back at full speed.
    float bounciness() const { return bounciness_; }
    void setBounciness(float b) {
        bounciness_ = b < 0 ? 0 : b;
        ++revision_;
    }
    // Grows on every change.
    uint64_t revision() const { return revision_; }

private:
    std::string name_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    uint64_t revision_ = 0;
};

}  // namespace engine
