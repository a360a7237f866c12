#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace FlappyDunk::SamoLD {

// The trigger on the upper side of a ring's opening: set when the ball enters it within 1 unit of its
// centre.
class CheckUp : public engine::Component {
public:
    static constexpr float kCleanEntry = 1.0f;
    bool checkUp = false;
    engine::Vector3 ballPos;
    bool hasChecked = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnDisable() override;
};

// The trigger on the lower side of a ring's opening.
class CheckDown : public engine::Component {
public:
    bool checkDown = false;
    engine::Vector3 ballPos;
    bool hasChecked = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnDisable() override;
};

// The solid near rim of a ring: set by any touch until the ring leaves the course.
class CheckBefore : public engine::Component {
public:
    bool checkBefore = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDisable() override;
};

// The solid far rim of a ring.
class CheckAfter : public engine::Component {
public:
    bool checkAfter = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDisable() override;
};

}  // namespace FlappyDunk::SamoLD
