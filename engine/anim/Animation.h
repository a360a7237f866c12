#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class AnimationWrapMode { Once, Loop, ClampForever };

struct AnimationClipSpec {
    std::string name;
    float length = 1.0f;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
};

// The simple clip player: plays one named clip at a time on game time.
class Animation : public Component {
public:
    std::string clip;  // the default clip
    bool playAutomatically = true;

    void AddClip(AnimationClipSpec shape);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // Plays the named clip (the default clip when empty) from the start; false when there is no such clip.
    bool Play(const std::string& name = "");
    void Stop();
    void Rewind() { time_ = 0.0f; }
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(const std::string& name) const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    int FindClip(const std::string& name) const;
    std::vector<AnimationClipSpec> clips_;
    int playing_ = -1;
    float time_ = 0.0f;
    bool autoPending_ = false;
};

}  // namespace engine
