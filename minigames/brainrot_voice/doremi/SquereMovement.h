#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/doremi_kit/SquareMover.h"

namespace engine {
class Collider2D;
}  // namespace engine

class CameraFollow;
class MapMove;

namespace TobiRK::Minigame::DoReMi {

// The ball of the 2D runner: the map scrolls along -x. Singing holds the height of the last wall's level.
class SquereMovement : public SquareMover {
public:
    static constexpr float kTop = 12.0f;

    engine::Ref<MapMove> mapMove;
    engine::Ref<CameraFollow> cameraFollow;

    // The singing height of a wall level: (level - 1) x 1.27 + 1.6, and 1.6 below level 1.
    static float HeightOf(float level);
    void ResetForStart();
    void UpdateVoice(float dt);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void KnockBack() override;
    void Win() override;
};

// Destroys the holders of the obstacles that scroll past the ball.
class DestroyBox : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace TobiRK::Minigame::DoReMi
