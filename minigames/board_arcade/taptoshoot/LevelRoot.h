#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace TapToShoot::SamoLD {

// The root of a built level: the level's labels on the screen go with it.
class LevelRoot : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> screenParts;

    void OnDestroy() override;
};

}  // namespace TapToShoot::SamoLD
