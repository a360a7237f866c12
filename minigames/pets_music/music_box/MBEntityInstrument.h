#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

// A character's look while it holds one instrument: hidden until placed, then idle, then playing.
class MBEntityInstrument : public engine::Component {
public:
    InstrumentType type = InstrumentType::KICK;
    engine::Ref<engine::Image> entityAnimator;
    engine::Ref<engine::Text> poseLabel;
    engine::AudioClipRef soundClip;

    void SetUp(engine::AudioClipRef clip);
    void Activate(float time);
    void Play(float time);
    void Deactivate();
    void SetMute(bool mute);
    // "idle" or "play", and the pose's place in its loop when it was set.
    const std::string& Pose() const { return pose_; }
    float PoseTime() const { return poseTime_; }

private:
    void ShowPose(const std::string& pose, float time);
    std::string pose_ = "idle";
    float poseTime_ = 0.0f;
};

// The dancing background of a play screen: it dances while a character plays.
class MBAnimatedBackground : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    void Active();
    void Deactive();
    bool Dancing() const { return dancing_; }

private:
    bool dancing_ = false;
};

}  // namespace Minigame::KirPA
