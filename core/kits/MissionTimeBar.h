#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// A countdown drawn as a fill bar, with a lose callback at zero.
class MissionTimeBar : public engine::Component {
public:
    float totalTime = 30.0f;
    engine::Ref<engine::Image> fillImage;
    std::function<void()> ActionLoseGame;
    float _timeRemaining = 0.0f;
    bool _isRunning = false;

    void Init();
    void StartTimer();
    void StopTimer() { _isRunning = false; }

    void Awake() override;
    void Update() override;

private:
    void SetFill(float v);
};
