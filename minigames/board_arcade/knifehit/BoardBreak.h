#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace KnifeHit::SamoLD {

// The pieces a cleared board leaves; they fly up and are gone after 2 s.
class BoardBreak : public engine::Component {
public:
    static constexpr float kLifeSeconds = 2.0f;
    std::vector<engine::Ref<engine::SceneObject>> breakPieces;

    void Start() override;
};

}  // namespace KnifeHit::SamoLD
