#pragma once

#include "minigames/board_arcade/taptoshoot/IShooting.h"

namespace TapToShoot::SamoLD {

// A scoped rifle: the scope shot sound.
class ScopeShooting : public IShooting {
public:
    void ShootingHandle() override;
    void TargetHitHandle() override {}
};

}  // namespace TapToShoot::SamoLD
