#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace TapToShoot::SamoLD {

// The gun of a level, drawn in the chosen gun skin.
class GunSkin : public engine::Component {
public:
    std::vector<std::string> skin;

    void Start() override;
};

}  // namespace TapToShoot::SamoLD
