#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Quillo {

// The live event's reward-video placements, a timer text and a delayed call on a component.
class QuilloStringHelper {
public:
    static constexpr const char* VIDEO_REWARD_PLAY_LIVE_OPS = "vr_play_lo";
    static constexpr const char* VIDEO_REWARD_CLAIM_TASK_LIVE_OPS = "vr_claim_taskx2_lo";

    // "mm:ss" of whole minutes and seconds (125.7 s gives "02:05").
    static std::string UpdateTimerDisplay(float timeToDisplay);
    // Calls callBack after delayTime seconds, on a routine of entity: stopping or destroying entity
    // cancels it. An empty handle without an entity.
    static engine::RoutineHandle CoroutineDelayedCall(engine::Component* entity, float delayTime,
                                                      std::function<void()> callBack);
};

}  // namespace Quillo
