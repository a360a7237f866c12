#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace DrawStickMan::SamoLD {

// A level object that goes from one point to another, rests 2.5 s and starts again.
class Mover : public engine::Component {
public:
    static constexpr float kRest = 2.5f;

    engine::Ref<engine::SceneObject> pointA;
    engine::Ref<engine::SceneObject> pointB;
    float moveDuration = 1.0f;
    engine::Ref<engine::AudioSource> movingSound;

    void Start() override;
    engine::Routine RepeatMove();
    engine::Routine MoveFromAToB();
};

// A level object switched on and off at an interval.
class AutoActiveTrueFalse : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GO;
    float timer = 0.0f;
    float interval = 3.0f;
    engine::Ref<engine::AudioSource> soundEffect;

    void Update() override;
};

}  // namespace DrawStickMan::SamoLD
