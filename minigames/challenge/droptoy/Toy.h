#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace Challenge::DropToy {

// A dropped toy: its first contact knocks, the gap (tag "Finish") takes it through; a toy that lands
// beside the gap fades away after two seconds and never counts.
class Toy : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    std::function<void()> ActExitDone;
    bool isExitDone = false;
    bool isHit = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void FirstContact();
    engine::Routine FadeAfter(float seconds);
};

}  // namespace Challenge::DropToy
