#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Quillo::Moravind {

// A level's countdown: seconds left, seconds counted since it started (added time does not reduce them),
// and a callback raised once when it reaches zero.
class MoravendTimer : public engine::Component {
public:
    std::function<void()> OnTimesUp;

    float CountTime() const { return countTime_; }
    float ElapsedTime() const { return elapsedTime_; }
    bool IsCounting() const { return isCounting_; }

    void StartCounting(float maxTime);
    // One frame of the countdown; the gameplay manager calls it.
    void UpdateTimer(float deltaTime);
    void PauseCounting() { isCounting_ = false; }
    void ResumeCounting() { isCounting_ = true; }
    void StopCounting();
    void AddTime(float amount) { countTime_ += amount; }

private:
    float countTime_ = 0.0f;
    float elapsedTime_ = 0.0f;
    bool isCounting_ = false;
};

struct MoravindStringHelper {
    // "mm:ss" of whole minutes and seconds.
    static std::string UpdateTimerDisplay(float seconds);
};

// Writes the running countdown into its text each frame.
class DisplayIngTimer : public engine::Component {
public:
    engine::Ref<engine::Text> txtTime;
    void Update() override;
};

// The level's events, for level scripts that listen.
class EventManager : public engine::Component {
public:
    static EventManager* Instance() { return instance_; }
    std::function<void()> OnLevelStart, OnLevelEnd, OnLevelLose, OnLevelWin;

    void EmitOnLevelStart() {
        if (OnLevelStart) OnLevelStart();
    }
    void EmitOnLevelEnd() {
        if (OnLevelEnd) OnLevelEnd();
    }
    void EmitOnLevelWin() {
        if (OnLevelWin) OnLevelWin();
    }
    void EmitOnLevelLose() {
        if (OnLevelLose) OnLevelLose();
    }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline EventManager* instance_ = nullptr;
};

}  // namespace Quillo::Moravind
