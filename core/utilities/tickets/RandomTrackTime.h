#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SkeletonGraphic;
}

namespace Minigame::KirPA {

// Starts the current animation of track 0 at a random point, so copies of one idle do not move in step.
class RandomTrackTime : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> skeleton;

    void Start() override;
};

}  // namespace Minigame::KirPA
