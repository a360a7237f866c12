#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// A target counter: Init draws a random target, each success raises the count and reaching the target
// reports through ActionMissionDone. In free play it counts without a target.
class MissionCount : public engine::Component {
public:
    int numMin = 1;
    int numMax = 2;
    int numMission = 0;
    int numNow = 0;
    engine::Ref<engine::Text> txtMission;
    engine::Ref<engine::Text> txtNumNowMission;
    engine::Ref<engine::Text> txtNumNowNormal;
    std::function<void()> ActionMissionDone;

    void Init(bool isCustom);
    void CheckMissionDone();
    void OnlyCount();

private:
    bool onlyCount_ = false;
};
