#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace FlappyDunk::SamoLD {

// The glow of a ring that grows with the combo reward: none up to 2, the first effect from 3, the second
// from 5, the third from 10, and all of them from 20.
class ParticalRing : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> particalFX;

    void Update() override;
    // Which effects show at a reward.
    static std::vector<bool> Shown(int scoreReward, size_t count);
};

}  // namespace FlappyDunk::SamoLD
