#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class TextMeshWorld;
}  // namespace engine

namespace Challenge::RedLight {

// A timed bomb on the map: after its delay it counts 3 seconds down on its label, then blasts; the blast
// object shows for a quarter of a second.
class TrapBomb : public engine::Component {
public:
    engine::Ref<engine::TextMeshWorld> txtBomb;
    engine::Ref<engine::SceneObject> fxBomb;
    engine::Ref<engine::SceneObject> objBomb;
    engine::Ref<engine::SceneObject> objDead;  // the blast
    float currentValue = 3.0f;
    float timeDelay = 0.0f;

    void PlayBomb();
    bool HasBlasted() const { return blasted_; }

private:
    engine::Routine CountDown();
    bool started_ = false;
    bool blasted_ = false;
};

}  // namespace Challenge::RedLight
