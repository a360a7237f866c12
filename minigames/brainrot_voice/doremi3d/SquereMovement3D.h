#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/doremi_kit/SquareMover.h"

namespace engine {
class Animator;
class Collider3D;
class Text;
}  // namespace engine

class CameraFollow3D;
class MapMove3D;
class SoundAll;

// The ball of the 3D runner. It stays at x = z = 0 while the road scrolls along -z. Voice: singing holds
// the height the last wall asked for. Tap-hold: taps lift it, a hold keeps it on the nearest note height
// (playing that note), a release drops it.
class SquereMovement3D : public TobiRK::Minigame::DoReMi::SquareMover {
public:
    static constexpr float kTop = 8.0f;

    float timeNoTouch = 0.0f;
    float timeHoldTouch = 0.0f;
    float numChoose = 0.0f;
    engine::Ref<MapMove3D> mapMove;
    engine::Ref<CameraFollow3D> cameraFollow;
    std::vector<float> numMoc;
    engine::Ref<SoundAll> soundAll;
    bool isLevelTut = false;
    int numSoundNow = -1;
    float numSpeedUp = 3.0f;
    float timeTapTap = 0.0f;
    engine::Ref<engine::Animator> aniHand;
    engine::Ref<engine::Text> txtTut;

    void ResetForStart();
    void UpdateVoice(float dt);
    void UpdateTapHold(float dt);
    void StopNote();

    void OnTriggerEnter(engine::Collider3D* other) override;

protected:
    void KnockBack() override;
    void Win() override;
    // The third note taken ends the tap-hold tutorial.
    void OnShapeTaken(int before) override;

private:
    void PlayNote(float height);
    void AfterFinish(float dt);
};
