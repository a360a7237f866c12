#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace TobiRK::SaveDoge {

class BeeMove;

// A bee nest: once the line is drawn it lets out one bee every 30 frames; its last bee is a power bee.
class NestManager : public engine::Component {
public:
    int numBee = 3;
    bool isLeft = false;
    engine::Ref<engine::SpriteRenderer> spriteNestOut;
    // Makes one bee under the given parent.
    std::function<BeeMove*(engine::SceneObject*)> createBee;

    void Start() override;
    // One frame of the release; the manager calls it while the level is defended.
    void ReleaseStep();

private:
    // The front sprite goes behind the bee, and again a frame later, once the bee is drawn.
    engine::Routine SendNestBackLater();
};

}  // namespace TobiRK::SaveDoge
