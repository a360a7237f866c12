#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenTypes.h"

namespace Dott {

class DOTweenTimeline;

// Plays the timeline beside it when its object is enabled, with its own order, loops and delay.
class DOTweenTimelinePlayer : public engine::Component {
public:
    bool playOnEnable = true;
    bool sequential = true;
    float delay = 0.0f;
    float tweenInterval = 0.0f;
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ref<DOTweenTimeline> timeline;

    void Play();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Dott
