#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace Dott {
class DOTweenTimeline;
class DOTweenCallback;

namespace Sample {

// A sample that loops a timeline forever: R restarts it, Space pauses and resumes it.
class TimelineTest : public engine::Component {
public:
    engine::Ref<DOTweenTimeline> timeline;
    engine::Ref<DOTweenCallback> callback;

    void Start() override;
    void Update() override;

private:
    engine::SequenceHandle sequence_;
};

}  // namespace Sample
}  // namespace Dott
