#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

class CameraFollow;
class MapMove;
class MicrophoneInput;

namespace TobiRK::Minigame::DoReMi {

// The ball of the 2D runner: it keeps x = 0 while the map scrolls along -x. Silent falls, singing holds
// the height of the last wall's level, shouting rises to the top.
class SquereMovement : public engine::Component {
public:
    static constexpr float kTop = 12.0f;

    engine::Ref<MapMove> mapMove;
    engine::Ref<CameraFollow> cameraFollow;
    bool isPlayFx = false;
    engine::Ref<engine::SceneObject> animChild;
    engine::TweenHandle dotweenAnim;
    bool isDoneGame = false;
    int numSoSanh = 1;
    float numVoiceMove = 4.0f;
    float numVoiceGet = 4.0f;
    engine::Ref<MicrophoneInput> microInput;
    bool isDone = false;

    // The singing height of a wall level: (level - 1) x 1.27 + 1.6, and 1.6 below level 1.
    static float HeightOf(float level);
    float Voice();
    void ResetForStart();
    void UpdateVoice(float dt);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void MoveTo(float height, float rate, float dt);
    void ReturnChild(float dt);
    void PlayAnim(bool playing);
    void AfterFinish(float dt);
};

// Destroys the holders of the obstacles that scroll past the ball.
class DestroyBox : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace TobiRK::Minigame::DoReMi
