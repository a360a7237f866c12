#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::ChopScrew {

class ChopScrewManager;

// The sliding plank with its row of nails, in the order they are tested.
class DadNails : public engine::Component {
public:
    static constexpr int kMissing = 4;
    static constexpr float kReach = 0.75f;
    static constexpr float kSinkBy = -2.6f;

    std::vector<engine::Ref<engine::SceneObject>> pointNails;  // the nails still in play
    engine::Ref<ChopScrewManager> chopScrewManager;

    // Binds the owner and takes four random nails out of the row.
    void Init(ChopScrewManager* manager);
    // Strikes the first nail within reach of the hammer's spot; false when none is.
    bool CheckNails(engine::Vector3 spot);
};

}  // namespace Challenge::ChopScrew
