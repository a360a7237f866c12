#pragma once

#include "engine/scene/Component.h"

namespace TapToShoot::SamoLD {

// How a sight fires: its sound and effect per shot, and what it does on a hit.
class IShooting : public engine::Component {
public:
    virtual void ShootingHandle() = 0;
    virtual void TargetHitHandle() = 0;
};

}  // namespace TapToShoot::SamoLD
