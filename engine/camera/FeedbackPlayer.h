#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class FeedbackPlayer;

// One effect of a feedback player.
class Feedback {
public:
    virtual ~Feedback() = default;
    float duration = 0.3f;
    virtual void Initialize(FeedbackPlayer&) {}
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Advances by dt; answers false once finished.
    virtual bool Tick(float dt) = 0;
};

// Shakes a camera: through the CameraBrain on the target when there is one (its noise offset), else by
// moving the target's local position and putting it back when the shake ends. The amplitude fades to
// zero over the duration unless the player loops.
class CameraShakeFeedback : public Feedback {
public:
    Ref<SceneObject> target;  // the main camera's object when not set
    float amplitude = 0.2f;   // world units
    float frequency = 25.0f;  // changes per second

    void Initialize(FeedbackPlayer& player) override;
    void Play() override;
    void Stop() override;
    bool Tick(float dt) override;
    Vector3 currentOffset() const { return offset_; }

private:
    void Apply(Vector3 offset);
    FeedbackPlayer* player_ = nullptr;
    float elapsed_ = 0.0f;
    float phase_ = 0.0f;
    Vector3 offset_;
    bool playing_ = false;
};

// Plays its feedbacks together: Initialization once, PlayFeedbacks (again from the start when playing),
// StopFeedbacks. With loop the feedbacks restart when they finish until stopped.
class FeedbackPlayer : public Component {
public:
    bool loop = false;
    std::vector<std::unique_ptr<Feedback>> feedbacks;

    template <typename T>
    T* AddFeedback() {
        auto f = std::make_unique<T>();
        T* raw = f.get();
        feedbacks.push_back(std::move(f));
        return raw;
    }

    void Initialization();
    void PlayFeedbacks();
    void StopFeedbacks();
    bool IsPlaying() const { return playing_; }
    bool initialized() const { return initialized_; }

    void Update() override;
    void OnDisable() override { StopFeedbacks(); }

private:
    bool initialized_ = false;
    bool playing_ = false;
};

}  // namespace engine
