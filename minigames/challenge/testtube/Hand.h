#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace Challenge::TestTube {

// The catching hand: opening or closing it lays its catching box out for half a second.
class Hand : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    static constexpr float kCatchSeconds = 0.5f;

    engine::Ref<engine::SceneObject> objHandOpen;
    engine::Ref<engine::SceneObject> objHandClose;
    engine::Ref<engine::BoxCollider2D> box;

    void HandClose(bool isClose);
    void MoveHand(engine::Vector3 position);
    bool IsCatching() const;

private:
    engine::Routine CloseBoxLater();
};

}  // namespace Challenge::TestTube
