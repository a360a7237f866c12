/*
 * Shows a character's state for one instrument through the object's visibility, a text label and
 * the image's alpha. Activate and Play both end in ShowPose, which also records the pose and its
 * loop time for the getters.
 */
#include "minigames/pets_music/music_box/MBEntityInstrument.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::KirPA {

void MBEntityInstrument::SetUp(engine::AudioClipRef clip) {
    soundClip = std::move(clip);
}

void MBEntityInstrument::Activate(float time) {
    gameObject()->SetActive(true);
    ShowPose("idle", time);
}

void MBEntityInstrument::Play(float time) {
    ShowPose("play", time);
}

void MBEntityInstrument::Deactivate() {
    gameObject()->SetActive(false);
}

void MBEntityInstrument::SetMute(bool mute) {
    // Only the alpha changes, so the image keeps its tint and the pose goes on unaffected.
    if (entityAnimator) entityAnimator->color.a = mute ? 0.5f : 1.0f;
}

void MBEntityInstrument::ShowPose(const std::string& pose, float time) {
    // Stored before the label is tested, so Pose and PoseTime stay right without a label.
    pose_ = pose;
    poseTime_ = time;
    if (poseLabel)
        poseLabel->setText(std::string(ToString(type)).append(pose == "play" ? "\n~ play ~" : "\nidle"));
}

void MBAnimatedBackground::Active() {
    dancing_ = true;
    if (label) label->setText("DANCE FLOOR");
}

void MBAnimatedBackground::Deactive() {
    dancing_ = false;
    if (label) label->setText("");
}

}  // namespace Minigame::KirPA
