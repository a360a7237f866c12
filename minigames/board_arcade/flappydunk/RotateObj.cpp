/*
 * Runs an endless rotation and the saw sound from enabling to disabling.
 */
#include "minigames/board_arcade/flappydunk/RotateObj.h"

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace FlappyDunk::SamoLD {

void RotateObj::OnEnable() {
    StartRotation();
}

void RotateObj::OnDisable() {
    StopRotation();
}

void RotateObj::StartRotation() {
    // A second start replaces the running tween; otherwise two would set the same rotation.
    rotationTween.Kill();
    engine::Transform* t = transform();
    // Matches the tween's starting angle of 0, so a reused saw does not jump.
    t->setLocalRotation(engine::Quaternion());
    engine::Ref<engine::SceneObject> ref(gameObject());
    float turn = rotateClockwise ? -360.0f : 360.0f;
    // Each loop covers a full turn, so the restart at 0 shows no jump, and linear easing keeps the
    // speed even. The duration is rotateSpeed, so a larger value spins more slowly; zero or less
    // falls back to one second.
    rotationTween = engine::Tween::To(
                        gameObject(), [] { return 0.0f; },
                        [ref](float angle) {
                            if (ref)
                                ref->transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, angle));
                        },
                        turn, rotateSpeed > 0.0f ? rotateSpeed : 1.0f)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Restart);
    // Enabled as it is made, before its sound is handed to it: the source on its own object.
    if (!sawSound) sawSound = GetComponent<engine::AudioSource>();
    // Read at every start, so a changed setting takes effect the next time the saw is enabled.
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    isSoundOn = data && data->GetSoundSetting();
    if (isSoundOn && sawSound) sawSound->Play();
}

void RotateObj::StopRotation() {
    // An endless tween does not finish by itself, so it has to be killed here.
    if (rotationTween.IsActive()) rotationTween.Kill();
    if (sawSound) sawSound->Stop();
}

}  // namespace FlappyDunk::SamoLD
