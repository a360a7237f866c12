#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SkeletonGraphic;
}

namespace Minigame::BubbleTea {

// A small driver for one skeletal character: plays an animation once with a callback at a chosen animation
// time, queues others, and falls back to its idle loop.
class PuppetEntity : public engine::Component {
public:
    struct AnimEntry {
        std::string name;
        std::function<void()> completeAction;
        float actionTime = 0.0f;
    };

    engine::Ref<engine::SkeletonGraphic> UIAnimator;
    bool autoIdle = true;
    int currentTrack = 0;
    std::string idleAnimation;
    // Told the name of every animation this puppet starts (the front end draws no poses, so the scene
    // shows them with its own pictures).
    std::function<void(const std::string&)> OnPose;

    bool isPlaying() const { return isPlaying_; }
    const std::string& currentAnimation() const { return current_; }

    void PlayNewAnimation(const std::string& animationName, std::function<void()> completeAction = {},
                          float actionTime = 0.0f);
    void PlayAnimation(const std::string& animationName, std::function<void()> completeAction = {},
                       float actionTime = 0.0f);
    void QueueAnimation(const std::string& animationName, std::function<void()> completeAction = {},
                        float actionTime = 0.0f);
    void CompleteAnimation();
    void SetIdleAnimation(const std::string& animationName) { idleAnimation = animationName; }
    void PlayIdleAnimation();
    void SetMixDuration(float mixDuration, float delay);

    void Update() override;

private:
    void FinishCurrent();
    void SetTrack(const std::string& name, bool loop);

    std::function<void()> currentAction_;
    float currentActionTime_ = 0.0f;
    bool isPlaying_ = false;
    std::string current_;
    std::deque<AnimEntry> animationQueue_;
    // Counts animations started, so that a callback that starts a new one is noticed.
    unsigned started_ = 0;
};

}  // namespace Minigame::BubbleTea
