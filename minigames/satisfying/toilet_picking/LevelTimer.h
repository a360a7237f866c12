#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quillo::Minigame::ToiletPicking {

// A countdown advanced by its owner's frame step; it stops at 0 and reports once.
class LevelTimer : public engine::Component {
public:
    std::function<void()> OnTimesUp;

    void UpdateTimer(float deltaTime);
    void StartCounting(float maxTime);
    void PauseCounting() { isCounting_ = false; }
    void ResumeCounting() { isCounting_ = true; }
    void StopCounting();
    void AddTime(float amount) { countTime_ += amount; }
    float CountTime() const { return countTime_; }
    float ElapsedTime() const { return elapsedTime_; }
    bool IsCounting() const { return isCounting_; }

private:
    float countTime_ = 0.0f;
    float elapsedTime_ = 0.0f;
    bool isCounting_ = false;
};

}  // namespace Quillo::Minigame::ToiletPicking
