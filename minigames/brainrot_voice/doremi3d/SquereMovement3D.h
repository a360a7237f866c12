#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class Collider3D;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class CameraFollow3D;
class MapMove3D;
class MicrophoneInput;
class SoundAll;

// The ball of the 3D runner. It stays at x = z = 0; only its height changes. Voice: silent falls, singing
// holds the height the last wall asked for, shouting rises to the top. Tap-hold: taps lift it, a hold keeps
// it on the nearest note height (playing that note), a release drops it.
class SquereMovement3D : public engine::Component {
public:
    static constexpr float kTop = 8.0f;

    float timeNoTouch = 0.0f;
    float timeHoldTouch = 0.0f;
    float numChoose = 0.0f;
    engine::Ref<MapMove3D> mapMove;
    engine::Ref<CameraFollow3D> cameraFollow;
    bool isPlayFx = false;
    // The ball's animated child and its looping bounce.
    engine::Ref<engine::SceneObject> animChild;
    engine::TweenHandle dotweenAnim;
    std::vector<float> numMoc;
    bool isDoneGame = false;
    engine::Ref<SoundAll> soundAll;
    int numSoSanh = 1;
    float numVoiceMove = 4.0f;
    float numVoiceGet = 4.0f;
    bool isLevelTut = false;
    engine::Ref<MicrophoneInput> microInput;
    int numSoundNow = -1;
    float numSpeedUp = 3.0f;
    float timeTapTap = 0.0f;
    engine::Ref<engine::Animator> aniHand;
    engine::Ref<engine::Text> txtTut;
    bool isDone = false;

    // The microphone level scaled to the ball's range: level x 30, clamped to [0, 8].
    float Voice();
    void ResetForStart();
    void UpdateVoice(float dt);
    void UpdateTapHold(float dt);
    void StopNote();

    void OnTriggerEnter(engine::Collider3D* other) override;

private:
    void MoveTo(float height, float rate, float dt);
    void ReturnChild(float dt);
    void PlayAnim(bool playing);
    void PlayNote(float height);
    void AfterFinish(float dt);
    void KnockBack();
};
